/*
 * Checks the colour table pane: which fills of the layer become rows, what the nine columns hold,
 * and how buttons and clicks set the width of the dock around it. The fixture gives the pane a
 * context; the grid test puts fills into that context's layer, has the pane fill its grid and
 * reads the cells back from the grid model.
 */
#include "ColourDatabase.h"

#include "draw/colours/CColorTableDlg.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTest>

namespace {

struct Fill
{
    COLORREF colour;
    QString name;
    QString number;
    QString pantone;
    // Anything but 0 marks a material fill, which the table leaves out.
    int material = 0;
};

class ColourTableTest : public ::testing::Test
{
protected:
    void SetUp() override { pane.SetContext(&context); }
    void fill(const QList<Fill> &fills)
    {
        for (const Fill &each : fills) {
            FillColorRegion region;
            region.fillColor = each.colour;
            region.colorName = each.name;
            region.colorNo = each.number;
            region.pantoneNo = each.pantone;
            region.materialFlag = each.material;
            context.layer.AddRegion(region);
        }
    }
    QString cell(int row, int column) const { return pane.GridModel()->item(row, column)->text(); }

    // Destroyed in reverse order: the pane first, then the context it points to, then the data set
    // under the context.
    CSQLDataSetBase data;
    TestColourContext context{data};
    CColorTableDlg pane;
};

TEST_F(ColourTableTest, ListsEachPlainColourOnceWithItsHslAndRgb)
{
    const QString sheetRoad = QStringLiteral(
        "The sheet road: a template sheet is made, filled and printed, in real windows, as a user would");
    // Five fills give three rows: the second merges into the first, the third differs in its
    // number, the fourth is a material.
    fill({{0x0000FF, QStringLiteral("Red"), QStringLiteral("R1"), QStringLiteral("P-1")},
          {0x0000FF, QStringLiteral("Red"), QStringLiteral("R1"), QStringLiteral("other Pantone")},
          {0x0000FF, QStringLiteral("Red"), sheetRoad, QString()},
          {0x00FF00, QStringLiteral("Fabric"), QStringLiteral("M1"), QString(), 1},
          {0x808080, QStringLiteral("Grey"), QStringLiteral("G1"), QString()}});
    pane.Create();
    pane.FillGrid();
    // Must stop the test on failure, because item() returns null for a missing row and cell()
    // reads through it.
    ASSERT_EQ(pane.GridModel()->rowCount(), 3);
    EXPECT_EQ(pane.GridModel()->columnCount(), 9);
    EXPECT_EQ(pane.GridModel()->horizontalHeaderItem(8)->text(), QStringLiteral("Panton色号"));
    // The first of equal colour, name and number keeps its Pantone number.
    const QStringList red = {
        QStringLiteral("1"),   QStringLiteral("Red"), QStringLiteral("R1"),  QString(),
        QStringLiteral("240"), QStringLiteral("120"), QStringLiteral("240"), QStringLiteral("(255,0,0)"),
        QStringLiteral("P-1")};
    // Columns 4 to 6 are hue, lightness and saturation on a 0..240 scale. Red has lightness 0.5 *
    // 240 = 120 and full saturation 240; its hue shows as 240, the full circle, not as 0.
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(cell(0, column), red[column]) << column;
    EXPECT_EQ(pane.GridModel()->item(0, 3)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(1, 2), sheetRoad);
    // Grey: the hue of greys (242) on the 0..240 scale.
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    // 242 * 240 / 360 = 161.3, shown as 161.
    EXPECT_EQ(cell(2, 4), QStringLiteral("161"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("0"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("(128,128,128)"));

    // A refill starts again; without an active drawing the grid stays empty.
    pane.Refresh();
    EXPECT_EQ(pane.GridModel()->rowCount(), 3);
    context.activeDrawing = false;
    pane.Refresh();
    EXPECT_EQ(pane.GridModel()->rowCount(), 0);
    EXPECT_TRUE(pane.Entries().isEmpty());
}

TEST_F(ColourTableTest, ButtonsAndClicksChangeTheBarsWidth)
{
    QMainWindow frame;
    frame.resize(1200, 800);
    auto *bar = new QDockWidget(&frame);
    bar->setWidget(&pane);
    frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
    frame.setCentralWidget(new QWidget);
    pane.Create();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // A new width takes effect through the event loop, so the bar is measured after this.
    auto settle = [] { QCoreApplication::processEvents(); };

    // The dock's frame may add a few pixels to the width it was given.
    auto near = [&](int width) { return std::abs(bar->width() - width) <= 4; };
    pane.OnStandardWidth();
    settle();
    EXPECT_TRUE(near(CColorTableDlg::StandardWidth)) << bar->width();
    pane.OnMinimumWidth();
    settle();
    // Measured instead of taken from the constant, so the pixels added by the dock's frame cancel
    // out in the exact comparisons below.
    const int minimum = bar->width();
    EXPECT_TRUE(near(CColorTableDlg::MinimumWidth)) << minimum;
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(bar->width(), minimum + CColorTableDlg::WidthStep);
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(bar->width(), minimum);
    // At 70 pixels or less the right button narrows no further.
    frame.resizeDocks({bar}, {60}, Qt::Horizontal);
    settle();
    const int narrow = bar->width();
    ASSERT_LE(narrow, CColorTableDlg::NarrowestForStep);
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(bar->width(), narrow);
    EXPECT_GT(context.refreshes, 0);
    // The pane is a member of the fixture. The frame deletes its children when it goes out of
    // scope, so the pane must be detached first.
    bar->setWidget(nullptr);
    pane.setParent(nullptr);
}

} // namespace
