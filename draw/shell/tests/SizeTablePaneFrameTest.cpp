// The size-table pane on a shown frame: its command lists the size labels of the last open
// measurement drawing, the text tools refresh it, and its background changes its width.
#include "CommandFrame.h"
#include "GlobalHelpers.h"

#include "draw/resources/panes/InformationBars.h"
#include "draw/views/base/CQoViewHost.h"
#include "kernel/CZqLayer.h"

#include <QDir>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int SizeTableCommand = 61857;
constexpr int SizeTablePane = 144;

void AddLabel(CSketchloomDoc *document, int classFlag, const std::array<QString, 4> &texts)
{
    ZQLABEL label;
    label.classFlag = classFlag;
    label.texts = texts;
    document->Layer().GetLabelApt().Add(label);
}

CSketchloomDoc *DrawingOfType(int type)
{
    CSketchloomDoc *document = theApp.NewDrawing();
    document->m_nDocType = type;
    return document;
}

// The grid's rows, each as its cells joined by "|".
QStringList RowsOf(const CSpecInfoDlg &panel)
{
    QStringList rows;
    const QStandardItemModel &model = *panel.Rows();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

struct SizeTableFrame : CommandFrame
{
    QDockWidget *bar() const { return pane(SizeTablePane); }
    CSpecInfoDlg &panel() const { return static_cast<CSpecInfoBar *>(bar())->panel(); }
};

} // namespace

TEST(SizeTablePane, ListsTheSizeLabelsOfTheLastMeasurementDrawingOpened)
{
    SizeTableFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *first = DrawingOfType(2);
    AddLabel(first, 1, {"胸围", "前片", "96", "4"});
    CSketchloomDoc *last = DrawingOfType(2);
    AddLabel(last, 0, {"袖口", "", "", ""});
    AddLabel(last, 1, {"衣长", "后片", "70", "2"});
    AddLabel(last, 0, {"领口", "", "", ""});
    AddLabel(last, 1, {"肩宽", "", "46", "1.2"});
    // The active drawing is neither; the walk still lists the last measurement drawing.
    DrawingOfType(1);
    ASSERT_TRUE(shown.run(SizeTableCommand));
    QApplication::processEvents();
    ASSERT_TRUE(shown.bar()->isVisible());
    CSpecInfoDlg &panel = shown.panel();
    const QStandardItemModel &model = *panel.Rows();
    ASSERT_EQ(model.columnCount(), 5);
    const QStringList titles = {"编号", "描述", "部位", "尺寸", "增量"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(model.horizontalHeaderItem(column)->text(), titles[column]);
    EXPECT_EQ(RowsOf(panel), (QStringList{"1|衣长|后片|70|2", "2|肩宽||46|1.2"}));
    shown.frame->resizeDocks({shown.bar()}, {600}, Qt::Horizontal);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-size-table-pane.png"));

    // A confirmed size label in the line-label view refreshes the pane.
    AddLabel(last, 1, {"腰围", "", "80", "4"});
    shown.frame->viewHost().RefreshSpecInfoPanel();
    EXPECT_EQ(RowsOf(panel).size(), 3);
    EXPECT_EQ(RowsOf(panel).last(), QStringLiteral("3|腰围||80|4"));

    // Esc empties the entries and hides the pane; the rows stay until the next refresh.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(shown.bar()->isVisible());
    EXPECT_TRUE(panel.Entries().isEmpty());
    EXPECT_EQ(RowsOf(panel).size(), 3);

    // Without a measurement drawing the table is empty.
    first->m_nDocType = 3;
    last->m_nDocType = 1;
    panel.RefreshList();
    EXPECT_TRUE(RowsOf(panel).isEmpty());
}

TEST(SizeTablePane, BackgroundReleasesWidenAndNarrowTheBar)
{
    SizeTableFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(shown.run(SizeTableCommand));
    QApplication::processEvents();
    CSpecInfoDlg &panel = shown.panel();
    struct WidthCase
    {
        int before;
        Qt::MouseButton button;
        int after;
    };
    // The bar's own title keeps it wider than 50, so the narrowing cases start above 100.
    const WidthCase cases[] = {
        {150, Qt::RightButton, 100}, {120, Qt::RightButton, 70}, {70, Qt::RightButton, 70},
        {100, Qt::LeftButton, 150},  {221, Qt::LeftButton, 271},
    };
    for (const WidthCase &step : cases) {
        shown.frame->resizeDocks({shown.bar()}, {step.before}, Qt::Horizontal);
        QApplication::processEvents();
        ASSERT_EQ(shown.bar()->width(), step.before);
        QTest::mouseClick(&panel, step.button, {}, QPoint(1, 1));
        QApplication::processEvents();
        EXPECT_EQ(shown.bar()->width(), step.after) << step.before << " " << int(step.button);
        EXPECT_TRUE(shown.bar()->isVisible());
    }
}
