// The preview window on its own: the find marks its hit and the page box follows it, the
// outline names bands by their captions and rows, the window fits its screen with every command
// on a bar, and the layout's warnings show below the pages.
#include "RecordingBoxPresenter.h"
#include "ReportDatabase.h"
#include "ReportPreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

PreparedItem textAt(double top, const QString &text)
{
    PreparedItem item;
    item.rect = QRectF(60, top, 200, 24);
    item.text = text;
    return item;
}

// Three pages of two colour rows each; the word looked for only on the last.
QList<PreparedPage> threePages()
{
    QList<PreparedPage> pages;
    const QStringList colours{u"本白"_s, u"藏青"_s, u"米色"_s, u"黑色"_s, u"红色"_s, u"目标色"_s};
    for (int p = 0; p < 3; ++p) {
        PreparedPage page;
        page.items << textAt(40, u"颜色尺码表"_s);
        page.bands << PreparedBand{u"Header3"_s, u"表头"_s, 40, 24};
        for (int row = 0; row < 2; ++row) {
            const double top = 64 + 24 * row;
            page.items << textAt(top, colours.at(2 * p + row));
            page.bands << PreparedBand{u"MasterData5"_s, u"主数据"_s, top, 24};
        }
        pages << page;
    }
    return pages;
}

// Pixels of the find's mark in the shown pages.
int markedPixels(QWidget *view)
{
    const QImage shot = view->grab().toImage();
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            marked += colour.red() > 200 && colour.green() > 150 && colour.blue() < 170 &&
                      colour.red() - colour.blue() > 80;
        }
    return marked;
}

QLineEdit *pageBox(QWidget &preview)
{
    for (QLineEdit *edit : preview.findChildren<QLineEdit *>())
        if (qobject_cast<const QIntValidator *>(edit->validator()))
            return edit;
    return nullptr;
}

struct ShownPreview
{
    explicit ShownPreview(const QStringList &warnings = {})
        : preview(threePages(), prompts, boxes, nullptr, warnings)
    {
        preview.show();
    }
    ScriptedPrompts prompts;
    RecordingBoxPresenter boxes;
    ReportPreviewDialog preview;
};

TEST(ReportPreviewTest, TheFindMarksItsHitAndThePageBoxFollows)
{
    ShownPreview shown;
    ReportPreviewDialog &preview = shown.preview;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto *view = preview.findChild<QPrintPreviewWidget *>();
    ASSERT_NE(view, nullptr);
    view->setViewMode(QPrintPreviewWidget::SinglePageView);
    QLineEdit *box = pageBox(preview);
    ASSERT_NE(box, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(markedPixels(view), 0);

    preview.findChild<QLineEdit *>(u"findText"_s)->setText(u"目标"_s);
    preview.findChild<QAction *>(u"findNext"_s)->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.hit().has_value());
    EXPECT_EQ(preview.currentPage(), 3);
    EXPECT_EQ(box->text(), u"3"_s) << "the page box shows the hit's page";
    EXPECT_GT(markedPixels(view), 50) << "the hit is marked";

    // No hit: a box says so and the mark goes.
    preview.findChild<QLineEdit *>(u"findText"_s)->setText(u"没有"_s);
    preview.findChild<QAction *>(u"findNext"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(markedPixels(view), 0);
    ASSERT_EQ(shown.boxes.boxes.size(), 1);

    // The outline names each data row by its caption, row and text, and shows its page.
    preview.findChild<QAction *>(u"showOutline"_s)->trigger();
    auto *outline = preview.findChild<QTreeWidget *>(u"outline"_s);
    ASSERT_EQ(outline->topLevelItemCount(), 3);
    QTreeWidgetItem *second = outline->topLevelItem(1);
    QStringList texts;
    for (int i = 0; i < second->childCount(); ++i)
        texts << second->child(i)->text(0);
    EXPECT_EQ(texts, (QStringList{u"表头：颜色尺码表"_s, u"主数据 第3行：米色"_s, u"主数据 第4行：黑色"_s}));
    emit outline->itemClicked(second->child(2), 0);
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(box->text(), u"2"_s);
}

TEST(ReportPreviewTest, TheWindowFitsItsScreenWithEveryCommandOnABarAndShowsTheWarnings)
{
    ShownPreview shown({u"[frxDB_Templete.\"cNoSuch\"]没有对应的数据集或字段,打印为空"_s});
    ReportPreviewDialog &preview = shown.preview;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const QRect room = preview.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(preview.geometry())) << "the window lies within its screen";

    // At a 1366 × 768 screen's size every command shows on its bar, none behind the bar's "»".
    preview.resize(1350, 720);
    QCoreApplication::processEvents();
    for (QToolBar *bar : preview.findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            QWidget *widget = bar->widgetForAction(action);
            ASSERT_NE(widget, nullptr) << action->text().toStdString();
            EXPECT_TRUE(widget->isVisible())
                << bar->windowTitle().toStdString() << ": " << action->text().toStdString();
        }
    }
    auto *warnings = preview.findChild<QLabel *>(u"warnings"_s);
    ASSERT_NE(warnings, nullptr);
    EXPECT_TRUE(warnings->isVisible());
    EXPECT_TRUE(warnings->text().contains(u"cNoSuch"_s));
}

} // namespace
