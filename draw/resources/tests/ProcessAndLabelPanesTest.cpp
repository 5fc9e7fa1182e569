// The pattern table and the label table over a drawing of their own: the process parts, the
// element pictures and the statistics rows, and the zoom a row gives; the process labels of
// the listed drawing, the tidying and numbering of its labels, and a row's zoom through the
// label-boundary tool only while that drawing is the active one.
#include "draw/resources/CGongYiStatisticsDlg.h"
#include "draw/resources/CLabelInfoDlg.h"
#include "draw/resources/InformationPaneContext.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/resources/LabelBoundaryTool.h"
#include "guikit/CButtonST.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

#include <QDir>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The label-boundary engine as the label pane reaches it: the labels chosen, and the stored
// rectangles of the listed drawing.
class BoundaryStandIn : public LabelBoundaryTool
{
public:
    // Only records the index, so a test can tell that the pane passed a label index and not its
    // own row number.
    void SelectLabel(int index) override { selected << index; }
    CZqRect GetLabelRect(int index) const override
    {
        // A cleared rectangle answers for a missing layer or an index outside the label array, so
        // a wrong index shows up as a wrong zoom and not as a crash.
        CZqRect none;
        none.Clear();
        return layer && index >= 0 && index < layer->GetLabelApt().GetSize()
                   ? layer->GetLabelApt()[index].rect
                   : none;
    }

    // Null until SwitchToLabelBoundaryTool has run, which points it at the listed drawing afresh
    // on each call.
    CZqLayer *layer = nullptr;
    QList<int> selected;
};

// Hands the panes the drawings a test chooses and keeps what they ask for in return: the zooms as
// rectangles, the refits and tool switches as counts. The active and the listed drawing are
// separate pointers, because the label pane acts on a row only while the two are the same.
class PaneContext : public InformationPaneContext
{
public:
    CZqLayer *ActiveLayer() const override { return active; }
    // The label pane has to ask for type 3; a request for another type finds no drawing, and the
    // table would stay empty.
    CZqLayer *LastOpenLayerOfType(int type) const override { return type == 3 ? listed : nullptr; }
    CSQLDataSetBase *PaneDataSet() const override { return nullptr; }
    void RefreshActiveToolView() override { ++refits; }
    bool HasActiveToolView() const override { return toolView; }
    void ZoomActiveToolView(const CZqPoint &from, const CZqPoint &to) override
    {
        // Keeps the two corners in the order given, so a zoom from (-10, -5) to (50, 25) compares
        // equal to the rectangle with those corners.
        zooms << QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y));
    }
    LabelBoundaryTool *SwitchToLabelBoundaryTool() override
    {
        // Counted before the view is checked, so a switch that ends without a label-boundary view
        // still shows in the count.
        ++switches;
        boundary.layer = listed;
        return labelBoundaryView ? &boundary : nullptr;
    }

    CZqLayer *active = nullptr;
    CZqLayer *listed = nullptr;
    bool toolView = true;
    bool labelBoundaryView = true;
    int refits = 0;
    int switches = 0;
    QList<QRectF> zooms;
    BoundaryStandIn boundary;
};

// A process part off every cut piece: a line from the origin to (width, height).
void AddProcessPart(CZqLayer &layer, const char *name, int quantity, double width = 10, double height = 5)
{
    CZqPartDatas part;
    part.SetPartName(QLatin1String(name));
    part.SetPartType(CZqPartDatas::TypeGongYi);
    part.SetPartNum(quantity);
    // The mark -1 ties the part to no cut piece, so the statistics count its quantity on the 片外
    // side and leave the 0片0个 side at zero.
    part.SetSameCpMark(-1);
    auto *curve = new CZqCurve(1, 0, 1.0, 255);
    curve->m_ptArray.append(CZqPoint(0, 0, 0));
    curve->m_ptArray.append(CZqPoint(width, height, 0));
    part.AddData(curve);
    layer.AddPart(part);
}

// Stores an element whose slots 0, 4 and 5 the pane shows in columns 0, 5 and 6; the place gives
// the size in columns 2 and 3.
void AddElement(CZqLayer &layer, QRectF place, const QString &name, const QString &position,
                const QString &requirement)
{
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(place.left(), place.top(), 0));
    element.bounds.SetEndPt(CZqPoint(place.right(), place.bottom(), 0));
    element.texts[0] = name;
    element.texts[4] = position;
    element.texts[5] = requirement;
    layer.GetElementRegionApt().append(element);
}

// Runs the pattern table over an empty drawing that each test fills before it calls RefreshAll.
class ProcessStatisticsPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The context needs its drawing and the pane needs its context before the pane is created
        // and refreshed.
        context.active = &layer;
        pane.SetContext(&context);
        pane.Create();
        pane.resize(700, 400);
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < pane.Rows()->rowCount(); ++row)
            cells << pane.Rows()->item(row, c)->text();
        return cells;
    }
    QString cell(int row, int c) const { return pane.Rows()->item(row, c)->text(); }
    void selectRow(int row)
    {
        // Clearing first makes the row newly selected even if it was selected already, so the pane
        // sees a change each time.
        pane.Grid()->clearSelection();
        pane.Grid()->selectRow(row);
    }

    // The pane keeps a pointer to the context, and the context one to the layer. Members are
    // destroyed in reverse order, so the pane has to stay declared last.
    CZqLayer layer;
    PaneContext context;
    CGongYiStatisticsDlg pane;
};

// Three parts and one element give four rows, followed by the heading, one row for each part name
// and the total: 4 + 1 + 2 + 1 = 8.
TEST_F(ProcessStatisticsPaneTest, PartsElementsGroupsAndTotalInTheirRows)
{
    AddProcessPart(layer, "A", 2);
    AddProcessPart(layer, "A", 3);
    AddProcessPart(layer, "B", 1);
    AddElement(layer, QRectF(0, 0, 30, 20), QStringLiteral("E"), QStringLiteral("前片"),
               QStringLiteral("绣花"));
    pane.RefreshAll();
    ASSERT_EQ(pane.Rows()->rowCount(), 8);
    // The counter stands one past the number of rows, 9 for 8 rows.
    EXPECT_EQ(pane.RowCounter(), 9);
    EXPECT_EQ(column(0), (QStringList{"A", "A", "B", "E", "工艺统计", "A", "B", "工艺总计"}));
    // The numbering runs on from the parts into the elements, is blank on the heading and the
    // total, and starts again at 1 for the groups.
    EXPECT_EQ(column(1), (QStringList{"1", "2", "3", "4", "", "1", "2", ""}));
    // Column 10 tells part rows (01) from element rows (02), and column 11 holds the zero-based
    // position within that kind, which is why the element starts at 0 again. The statistics rows
    // leave both blank.
    EXPECT_EQ(column(10), (QStringList{"01", "01", "01", "02", "", "", "", ""}));
    EXPECT_EQ(column(11), (QStringList{"0", "1", "2", "0", "", "", "", ""}));
    EXPECT_EQ(column(4).mid(0, 4), (QStringList{"2", "3", "1", "1"}));
    const QStringList element = {cell(3, 2), cell(3, 3), cell(3, 5), cell(3, 6)};
    EXPECT_EQ(element, (QStringList{"30.00(mm)", "20.00(mm)", "前片", "绣花"}));
    // Parts of the same name add up: the two A rows give 2 + 3 = 5, and B gives 1.
    EXPECT_EQ(cell(5, 4), QStringLiteral("0片0个;  片外5个"));
    EXPECT_EQ(cell(6, 4), QStringLiteral("0片0个;  片外1个"));
    // The total is 5 + 1 = 6. The element shows a quantity of 1 in its own row but is not counted
    // here.
    EXPECT_EQ(cell(7, 4), QStringLiteral("0片0个;  片外6个;  总计6个"));
    // The heading's own colours, the statistics' blue and the total's red.
    EXPECT_EQ(pane.Rows()->item(4, 0)->foreground().color(), QColor(0, 0, 255));
    for (const int c : {1, 6, 11})
        EXPECT_EQ(pane.Rows()->item(4, c)->background().color(), QColor(159, 165, 184)) << c;
    EXPECT_EQ(pane.Rows()->item(5, 4)->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(pane.Rows()->item(7, 4)->foreground().color(), QColor(255, 0, 0));
    for (int row = 0; row < pane.Rows()->rowCount(); ++row)
        for (int c = 0; c < CGongYiStatisticsDlg::ColumnCount; ++c)
            EXPECT_FALSE(pane.Rows()->item(row, c)->isEditable()) << row << c;
    EXPECT_EQ(pane.Rows()->horizontalHeaderItem(6)->text(), QStringLiteral("图饰工艺要求"));

    selectRow(0);
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(pane.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/pattern-table-pane.png")));
}

TEST_F(ProcessStatisticsPaneTest, ElementsAloneOrNothingAtAll)
{
    // An empty drawing gives no rows at all, not even the heading and the total.
    pane.RefreshAll();
    EXPECT_EQ(pane.Rows()->rowCount(), 0);
    AddElement(layer, QRectF(0, 0, 4, 4), QStringLiteral("E1"), {}, {});
    AddElement(layer, QRectF(0, 0, 4, 4), QStringLiteral("E2"), {}, {});
    pane.RefreshAll();
    // Elements form no groups, so the total follows the heading directly: 2 + 1 + 1 = 4 rows.
    EXPECT_EQ(column(0), (QStringList{"E1", "E2", "工艺统计", "工艺总计"}));
    EXPECT_EQ(column(1).mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(cell(3, 4), QStringLiteral("0片0个;  片外0个;  总计0个"));
    // Without a drawing a refresh empties the table.
    context.active = nullptr;
    pane.RefreshAll();
    EXPECT_EQ(pane.Rows()->rowCount(), 0);
}

// The rows are the part, the element, the heading, the group A and the total, so rows 2 to 4 are
// the statistics.
TEST_F(ProcessStatisticsPaneTest, APartOrElementRowZoomsToItAndTheStatisticsRowsDoNothing)
{
    AddProcessPart(layer, "A", 2, 40, 10);
    AddElement(layer, QRectF(100, 50, 30, 20), QStringLiteral("E"), {}, {});
    pane.RefreshAll();
    ASSERT_EQ(pane.Rows()->rowCount(), 5);
    EXPECT_EQ(cell(0, 2), QStringLiteral("40.00(mm)"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("10.00(mm)"));

    selectRow(0);
    EXPECT_EQ(layer.GetPartApt()[0].GetSelState(), 1);
    ASSERT_EQ(context.zooms.size(), 1);
    // The line from the origin to (40, 10) is the part's whole extent, and the pane zooms to it
    // without a margin.
    EXPECT_EQ(context.zooms[0], QRectF(0, 0, 40, 10));
    selectRow(1);
    // Choosing the element row also takes the selection off the part chosen before.
    EXPECT_EQ(layer.GetPartApt()[0].GetSelState(), 0);
    ASSERT_EQ(context.zooms.size(), 2);
    // The last two numbers are width and height, so this is the zoom from (100, 50) to (130, 70).
    EXPECT_EQ(context.zooms[1], QRectF(100, 50, 30, 20));
    for (const int statistics : {2, 3, 4})
        selectRow(statistics);
    EXPECT_EQ(context.zooms.size(), 2);
    // Without an active tool view a row neither selects nor zooms.
    context.toolView = false;
    selectRow(0);
    // The part was left unselected by the element row, so a state of 0 here shows that the click
    // did not select it again.
    EXPECT_EQ(layer.GetPartApt()[0].GetSelState(), 0);
    EXPECT_EQ(context.zooms.size(), 2);
}

TEST_F(ProcessStatisticsPaneTest, WidthButtonsSetTheBarWidth)
{
    QWidget bar;
    // The buttons resize the pane's parent, so the pane needs a bar around it; only the bar's
    // width may change, and its height stays 300.
    pane.setParent(&bar);
    bar.resize(200, 300);
    for (const auto &[button, width] :
         {std::pair{pane.StandardWidthButton(), 400}, std::pair{pane.SmallestWidthButton(), 110}}) {
        // Reset for each button, so that the check below sees exactly one refit for each click.
        context.refits = 0;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(bar.width(), width);
        EXPECT_EQ(bar.height(), 300);
        EXPECT_EQ(context.refits, 1);
    }
    // The bar deletes its children when it goes out of scope, and the pane is a member of the
    // fixture, so it has to be taken out first.
    pane.setParent(nullptr);
}

// The listed drawing: L1 (t1, process "袖口"), L2 (its text gone), L3 (a size label of t3),
// L4 (t4, process "领口"), its rectangle (0,0)-(40,20).
class LabelInfoPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The labels refer to texts by id, so the texts are added first and their ids kept.
        t1 = listed.AddText(CZqText());
        t3 = listed.AddText(CZqText());
        t4 = listed.AddText(CZqText());
        AddLabel(t1, "袖口", 0);
        // No text has the id t1 + 100, which makes this the label a refresh has to remove.
        AddLabel(t1 + 100, "gone", 0);
        AddLabel(t3, "size", 1);
        AddLabel(t4, "领口", 0, QRectF(0, 0, 40, 20));
        context.active = &listed;
        context.listed = &listed;
        pane.SetContext(&context);
        pane.Create();
        pane.resize(400, 300);
    }
    // A class flag of 0 makes a process label and 1 a size label. Without a rectangle both corners
    // are (0, 0), which the zoom onto the first label relies on.
    void AddLabel(int textId, const char *description, int classFlag, QRectF rect = {})
    {
        ZQLABEL label;
        label.textId = textId;
        label.texts[0] = QString::fromUtf8(description);
        label.classFlag = classFlag;
        label.rect.SetStartPt(CZqPoint(rect.left(), rect.top(), 0));
        label.rect.SetEndPt(CZqPoint(rect.right(), rect.bottom(), 0));
        listed.AddLable(label);
    }
    int labelNumberOf(int textId)
    {
        // Turns the id into a position in the text array. The text must still be in the drawing,
        // because the position is used unchecked.
        return listed.GetTextApt()[listed.GetIndex(textId, ZQ_KIND_TEXT)].m_nLabelNumber;
    }
    QString cell(int row, int c) const { return pane.Rows()->item(row, c)->text(); }
    void selectRow(int row)
    {
        pane.Grid()->clearSelection();
        pane.Grid()->selectRow(row);
    }

    CZqLayer listed;
    int t1 = 0, t3 = 0, t4 = 0;
    PaneContext context;
    CLabelInfoDlg pane;
};

// Of the four labels two are listed: L2 has lost its text and L3 is a size label. The refresh also
// changes the drawing itself, by removing labels and writing numbers into the texts.
TEST_F(LabelInfoPaneTest, ProcessLabelsAreListedAndNumberedAndLabelsWithoutTextRemoved)
{
    pane.RefreshList();
    EXPECT_EQ(pane.LabelTexts(), (QStringList{"袖口", "领口"}));
    ASSERT_EQ(pane.Rows()->rowCount(), 2);
    EXPECT_EQ((QStringList{cell(0, 0), cell(0, 1), cell(1, 0), cell(1, 1)}),
              (QStringList{"1", "袖口", "2", "领口"}));
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(pane.Rows()->item(row, c)->background().color(), QColor(255, 255, 224));
            EXPECT_FALSE(pane.Rows()->item(row, c)->isEditable());
        }
    EXPECT_TRUE(cell(1, 2).isEmpty());
    // Only L2 is gone. The size label stays, now at index 1, though the table does not show it.
    ASSERT_EQ(listed.GetLabelApt().GetSize(), 3);
    EXPECT_EQ(listed.GetLabelApt()[1].classFlag, 1);
    EXPECT_EQ(labelNumberOf(t1), 1);
    EXPECT_EQ(labelNumberOf(t4), 2);
    // A text without a process label keeps the number -1.
    EXPECT_EQ(labelNumberOf(t3), -1);

    // The drawing's text of label 1 goes: the next refresh drops it and renumbers.
    listed.GetTextApt().RemoveAt(listed.GetIndex(t1, ZQ_KIND_TEXT));
    pane.RefreshList();
    EXPECT_EQ(pane.LabelTexts(), (QStringList{"领口"}));
    // With the first label dropped, 领口 moves up from number 2 to 1.
    EXPECT_EQ(labelNumberOf(t4), 1);
    // Without a drawing of that type the table empties.
    context.listed = nullptr;
    pane.RefreshList();
    EXPECT_EQ(pane.Rows()->rowCount(), 0);
}

TEST_F(LabelInfoPaneTest, ARowZoomsOntoItsLabelWithAQuarterAroundIt)
{
    pane.RefreshList();
    selectRow(1);
    EXPECT_EQ(context.switches, 1);
    ASSERT_EQ(context.zooms.size(), 1);
    // L4 measures 40 by 20, and a quarter of each is added on every side: 10 across and 5 up and
    // down, so (0, 0)-(40, 20) becomes (-10, -5)-(50, 25).
    EXPECT_EQ(context.zooms[0], QRectF(QPointF(-10, -5), QPointF(50, 25)));
    // The tool takes an index into the whole label array, not a row. After the refresh the array
    // holds L1, L3 and L4, so row 1 stands for index 2.
    EXPECT_EQ(context.boundary.selected, QList<int>{listed.ProcessLabelIndex(1)});
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(pane.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/label-table-pane.png")));

    // No label-boundary view after the switch: no zoom.
    context.labelBoundaryView = false;
    // The switch is still asked for and counted; the zoom is left out because no tool comes back.
    selectRow(0);
    EXPECT_EQ(context.switches, 2);
    EXPECT_EQ(context.zooms.size(), 1);
}

TEST_F(LabelInfoPaneTest, RowsActOnlyOnTheListedDrawing)
{
    pane.RefreshList();
    CZqLayer other;
    context.active = &other;
    selectRow(1);
    // The pane compares the drawings before it switches tools, so a row leaves another active
    // drawing undisturbed.
    EXPECT_EQ(context.switches, 0);
    // The listed drawing again, which has lost its second process label since: row 1 still
    // zooms onto its label, row 2 finds none and does nothing.
    context.active = &listed;
    // The refresh has removed L2, so L4 now stands at index 2. The table is not refreshed and
    // still shows two rows.
    listed.GetLabelApt().RemoveAt(2);
    selectRow(0);
    selectRow(1);
    EXPECT_EQ(context.switches, 1);
    ASSERT_EQ(context.zooms.size(), 1);
    // L1 was stored without a rectangle, and a quarter of nothing adds nothing, so the zoom stays
    // at the origin.
    EXPECT_EQ(context.zooms[0], QRectF(0, 0, 0, 0));
}

TEST_F(LabelInfoPaneTest, CloseForgetsTheTextsAndCancelTellsTheFrame)
{
    int cancelled = 0;
    pane.m_onCancel = [&cancelled] { ++cancelled; };
    pane.RefreshList();
    pane.ClosePanel();
    EXPECT_TRUE(pane.LabelTexts().isEmpty());
    // Closing drops the kept texts but leaves the rows in the table.
    EXPECT_EQ(pane.Rows()->rowCount(), 2);
    pane.show();
    QTest::keyClick(&pane, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    // The calls are logged in order, and Escape arrives as OnCancel without a second ClosePanel.
    EXPECT_EQ(pane.Calls(), (QStringList{"RefreshList", "ClosePanel", "OnCancel"}));
}

} // namespace
