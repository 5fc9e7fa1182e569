/*
 * Runs delete and lock through the real buttons of the window and then checks the database tables,
 * the list and the button texts. The fixture opens the window after the base class has prepared
 * the data and closes it before that data is taken down. Row numbers hold only until the next
 * refresh, so each test notes the MID keys first and looks the files up by key afterwards.
 */
#include "BrowseListPane.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "NeighbourWindows.h"
#include "PagedFileQuery.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row commands as the user reaches them: the data browser on u1's files of today.
class DetailFrmRowCommandsTest : public BrowserDemoTest
{
protected:
    void SetUp() override
    {
        BrowserDemoTest::SetUp();
        // A base SetUp that skips or fails only returns, so this one has to stop by itself before
        // it builds a window on data that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A large page keeps the user's files together on one page, since ownOpenRows looks only
        // at the rows loaded. The size is global, so TearDown puts the default back.
        SysMgr().PageSizeFiles = 500;
        Neighbours().askYesCancel = [](const QString &) { return true; };
        window = std::make_unique<TDetailFrm>(data(), DetailFrmContext());
    }
    void TearDown() override
    {
        // The window was built on data(), so it has to go before the base class cleans up.
        window.reset();
        SysMgr().PageSizeFiles = PagedFileQuery::DefaultPageSize;
        BrowserDemoTest::TearDown();
    }
    // The rows of u1's own open files in the list.
    QList<int> ownOpenRows() const
    {
        ClientDataSet &files = window->ADOQuery3();
        QList<int> rows;
        // A file counts as open while cAuditMan is empty; null gives an empty string here too.
        for (int row = 0; row < files.recordCount(); ++row)
            if (files.value(row, files.fieldIndex(u"cAuditMan"_s)).toString().isEmpty() &&
                files.value(row, files.fieldIndex(u"cMaker"_s)).toString() == u"u1"_s)
                rows << row;
        return rows;
    }
    QString key(int row) const
    {
        ClientDataSet &files = window->ADOQuery3();
        return files.value(row, files.fieldIndex(u"MID"_s)).toString();
    }

    std::unique_ptr<TDetailFrm> window;
};

TEST_P(DetailFrmRowCommandsTest, DeleteTakesTheRowsSelectedInTheTable)
{
    const QList<int> rows = ownOpenRows();
    ASSERT_GE(rows.size(), 2);
    const QStringList keys{key(rows.at(0)), key(rows.at(1))};
    BrowseListPane *grid = window->controls().cxGrid1;
    grid->setCardView(false);
    ClientDataSet &files = window->ADOQuery3();
    files.moveTo(rows.at(0));
    // Moving to the second row serves only to fetch its model index from the table. The move back
    // makes the first row current, and the second is then added to the selection, as a Ctrl click
    // would do.
    files.moveTo(rows.at(1));
    QItemSelectionModel *selection = grid->tableView()->selectionModel();
    const QModelIndex first = grid->tableView()->currentIndex();
    files.moveTo(rows.at(0));
    selection->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid->selectedRows(), (QList<int>{rows.at(0), rows.at(1)}));

    // The answer is arranged before the click, because the dialog comes up while click() is still
    // running.
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, u"cxButton1"_s); });
    window->controls().btn_Del->click();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    // Deleting takes the rows out of TBX_File and leaves both in TBX_File_Slave with bIsDelete
    // set.
    EXPECT_EQ(count(u"TBX_File"_s, u"MID IN (?, ?)"_s, {keys.at(0), keys.at(1)}), 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"bIsDelete = 1 AND MID IN (?, ?)"_s, {keys.at(0), keys.at(1)}), 2);
    EXPECT_FALSE(files.locate({u"MID"_s}, {keys.at(0)})) << "the list was refreshed";
}

TEST_P(DetailFrmRowCommandsTest, LockButtonLocksTheCurrentFileAndFollowsIt)
{
    const QList<int> rows = ownOpenRows();
    ASSERT_FALSE(rows.isEmpty());
    const QString file = key(rows.first());
    ClientDataSet &files = window->ADOQuery3();
    files.moveTo(rows.first());
    QToolButton *lock = window->controls().btn_Audit;
    ASSERT_EQ(lock->text(), SysMgr().Text(86));
    // The |= adds this bit and keeps the user's other rights.
    data().UserRights |= 0x40;
    lock->click();
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ? AND cAuditMan = 'u1'"_s, {file}), 1)
        << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(files.field(u"MID"_s).toText(), file) << "back on the row";
    EXPECT_EQ(lock->text(), SysMgr().Text(87));

    lock->click();
    // The second click on the same button unlocks: cAuditMan goes back to NULL, not to an empty
    // string, and the caption returns to text 86.
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ? AND cAuditMan IS NULL"_s, {file}), 1);
    EXPECT_EQ(lock->text(), SysMgr().Text(86));
}

// GoogleTest runs TEST_P cases only for a suite that is instantiated, so a new case above needs no
// entry of its own.
QELVO_BACKEND_TESTS(DetailFrmRowCommandsTest);

} // namespace
