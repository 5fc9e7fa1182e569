/*
 * Opens the browser window over the demo rows and checks which columns its lists show, under which
 * captions and in which row order. A list is filled by choosing a function and then a link of the
 * navigation bar; after that the tests read the pane's table model for names and the table view
 * for what is hidden or sorted. The chooser test opens a second window to see that a choice is
 * kept outside the first one.
 */
#include "BrowseListPane.h"
#include "BrowseTableModel.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "TDetailFrm.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

class BrowserColumnsTest : public BrowserWindowTest
{
protected:
    // Field name and caption of every column the table shows.
    static QList<std::pair<QString, QString>> shownColumns(const BrowseListPane &pane)
    {
        // Names and captions come from the table model, hidden states from the view, so a column
        // must have the same number in both.
        QList<std::pair<QString, QString>> shown;
        const BrowseTableModel &model = *pane.tableModel();
        for (int column = 0; column < model.columnCount(); ++column)
            if (!pane.tableView()->isColumnHidden(column))
                shown << std::pair{model.columnName(column),
                                   model.headerData(column, Qt::Horizontal).toString()};
        return shown;
    }
    // False for a hidden column and also for a field the table does not have.
    static bool shows(const BrowseListPane &pane, const QString &field)
    {
        for (const auto &[name, caption] : shownColumns(pane))
            if (name == field)
                return true;
        return false;
    }
    // Finds a row of the chooser by its exact caption, or gives nullptr. The tests call
    // ShowColumnChooser first and check the result before they use it.
    static QListWidgetItem *chooserItem(TDetailFrm &frm, const QString &caption)
    {
        QListWidget *rows = frm.controls().cxCheckListBox3;
        for (int row = 0; row < rows->count(); ++row)
            if (rows->item(row)->text() == caption)
                return rows->item(row);
        return nullptr;
    }
};

TEST_P(BrowserColumnsTest, ListsShowCaptionsAndStateWordsNeverStoredNames)
{
    TDetailFrm &frm = open();
    frm.show();
    // Matches texts that begin with a small letter and then a capital, as cStyleNo does. MID and
    // LID begin with two capitals and slip through, so they are compared by name below.
    const QRegularExpression rawName(u"^[a-z][A-Z]"_s);
    for (const auto &[function, grid] :
         {std::pair{u"_lbbtn_CAD"_s, u"cxGrid1"_s}, std::pair{u"_lbbtn_Template"_s, u"cxGrid3"_s}}) {
        SCOPED_TRACE(grid.toStdString());
        // The function picks the grid, and the link then loads it, so the order of these two calls
        // matters.
        frm.SwitchFunction(function);
        frm.dxNavBar1LinkClick(0);
        const BrowseListPane &pane = *frm.findChild<BrowseListPane *>(grid);
        const auto shown = shownColumns(pane);
        // Keeps the loop below from passing on a list that shows few columns or none.
        ASSERT_GE(shown.size(), 8);
        for (const auto &[field, caption] : shown) {
            EXPECT_FALSE(caption.isEmpty()) << field.toStdString();
            EXPECT_FALSE(rawName.match(caption).hasMatch()) << caption.toStdString();
            EXPECT_NE(caption, u"MID"_s);
            EXPECT_NE(caption, u"LID"_s);
        }
        EXPECT_FALSE(shows(pane, u"MID"_s));
        EXPECT_FALSE(shows(pane, u"cGroup2"_s));
    }
    // The drawing states of the sheets read as words.
    const BrowseListPane &sheets = *frm.controls().cxGrid3;
    // The loop above ended on the template function, so the sheet list is loaded at this point.
    const BrowseTableModel &model = *sheets.tableModel();
    ASSERT_GT(model.rowCount(), 0);
    const QStringList words{u"未开始"_s, u"进行中"_s, u"已发布"_s, u"已审核"_s};
    for (const QString &state : {u"SpecState"_s, u"WorkUpState"_s})
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_TRUE(words.contains(model.index(row, model.columnOf(state)).data().toString()))
                << state.toStdString() << " " << row;
}

TEST_P(BrowserColumnsTest, TheColumnChooserHidesAColumnAndTheChoiceOutlivesTheWindow)
{
    {
        // This reference is good only inside the block, because the next open() deletes the
        // window.
        TDetailFrm &frm = open();
        frm.show();
        ASSERT_TRUE(shows(*frm.controls().cxGrid1, u"cStyleNo"_s));
        frm.ShowColumnChooser();
        QListWidgetItem *styleNo = chooserItem(frm, u"款号"_s);
        ASSERT_NE(styleNo, nullptr);
        styleNo->setCheckState(Qt::Unchecked);
        frm.controls().cxButton8->click();
        EXPECT_FALSE(shows(*frm.controls().cxGrid1, u"cStyleNo"_s));
        EXPECT_TRUE(shows(*frm.controls().cxGrid1, u"cFileName"_s));
        frm.dxNavBar1LinkClick(0);
        EXPECT_FALSE(shows(*frm.controls().cxGrid1, u"cStyleNo"_s)) << "a reload keeps the choice";
        frm.close();
    }
    // The new window is constructed before the old one is deleted, so a choice written only in the
    // old window's destructor would come too late for the new constructor.
    TDetailFrm &again = open();
    again.show();
    EXPECT_FALSE(shows(*again.controls().cxGrid1, u"cStyleNo"_s));
    again.ShowColumnChooser();
    // The column left the table but must stay in the chooser, unticked, or the user could not
    // bring it back.
    ASSERT_NE(chooserItem(again, u"款号"_s), nullptr);
    EXPECT_EQ(chooserItem(again, u"款号"_s)->checkState(), Qt::Unchecked);
}

// The sheet list comes in sheet-number order (without case); in either list a click on a
// caption sorts the shown rows by that column, a second one the other way, and the current
// row stays the data set's.
TEST_P(BrowserColumnsTest, ListsRunInTheirKeyOrderAndACaptionClickSortsTheRows)
{
    TDetailFrm &frm = open();
    frm.show();
    const auto shownTexts = [](const BrowseListPane &pane, const QString &field) {
        // Reads through the view's own model, whose row order is the one on screen. The column
        // number comes from the table model and is valid in both.
        const QAbstractItemModel &view = *pane.tableView()->model();
        const int column = pane.tableModel()->columnOf(field);
        QStringList texts;
        for (int row = 0; row < view.rowCount(); ++row)
            texts << view.index(row, column).data().toString();
        return texts;
    };
    // A list is in order when sorting it again changes nothing. The sort is stable and ignores
    // case, so texts such as "ab" and "AB" count as equal and may stand in either order.
    const auto sorted = [](QStringList texts, Qt::SortOrder order) {
        std::stable_sort(texts.begin(), texts.end(), [order](const QString &a, const QString &b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        return texts;
    };
    // The column whose order the list comes in (none shown for the files, which come in key
    // order) and the column whose caption is clicked.
    for (const auto &[function, grid, listOrder, other] :
         {std::tuple{u"_lbbtn_CAD"_s, u"cxGrid1"_s, QString(), u"cFileName"_s},
          std::tuple{u"_lbbtn_Template"_s, u"cxGrid3"_s, u"cTempleteNo"_s, u"cCompStyleNo"_s}}) {
        SCOPED_TRACE(grid.toStdString());
        frm.SwitchFunction(function);
        frm.dxNavBar1LinkClick(0);
        BrowseListPane &pane = *frm.findChild<BrowseListPane *>(grid);
        const QStringList listed = shownTexts(pane, other);
        ASSERT_GE(listed.size(), 2);
        // Skipped for the files, whose order cannot be read from a shown column.
        if (!listOrder.isEmpty()) {
            const QStringList numbers = shownTexts(pane, listOrder);
            EXPECT_EQ(numbers, sorted(numbers, Qt::AscendingOrder));
        }

        QHeaderView *header = pane.tableView()->header();
        const int column = pane.tableModel()->columnOf(other);
        ASSERT_GE(column, 0);
        ASSERT_FALSE(pane.tableView()->isColumnHidden(column));
        // Brings the column into view first: a section scrolled out of the viewport has a position
        // outside it, and the click would miss. The position is therefore taken after this call.
        pane.tableView()->scrollTo(pane.tableView()->model()->index(0, column));
        // The middle of the caption keeps the click away from the section edges, where a drag
        // would resize the column.
        const QPoint caption(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2);
        QList<QStringList> clicked;
        // Both clicks hit the same point: the first must sort ascending and the second must turn
        // the order round.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, caption);
            EXPECT_EQ(header->sortIndicatorSection(), column);
            EXPECT_EQ(header->sortIndicatorOrder(), order);
            clicked << shownTexts(pane, other);
            EXPECT_EQ(clicked.last(), sorted(clicked.last(), order));
            // Sorting may move rows but not lose any.
            EXPECT_EQ(clicked.last().size(), listed.size());
        }
        EXPECT_NE(clicked.first(), clicked.last()) << "the column holds different values";
        // The last shown row becomes the current one: the data set follows it.
        ClientDataSet &rows = pane.dataSet();
        const QAbstractItemModel &view = *pane.tableView()->model();
        const QModelIndex last = view.index(view.rowCount() - 1, column);
        pane.tableView()->setCurrentIndex(last);
        EXPECT_EQ(rows.field(other).toText(), last.data().toString());
    }
}

QELVO_BACKEND_TESTS(BrowserColumnsTest);

} // namespace
