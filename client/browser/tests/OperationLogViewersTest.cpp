/*
 * Opens the operation log windows through the Show routines and checks their captions, columns,
 * row order and grouping, and the warning given when there are no rows. A test stores its log
 * entries, arms readNextForm for the expected window class and then calls the routine. The armed
 * reader copies what the modal window shows into a Shown record and closes it, so the routine
 * returns and the record can be compared.
 */
#include "OperationLogViewers.h"
#include "BrowseGroupModel.h"
#include "ClientDataSet.h"
#include "NeighbourWindows.h"
#include "OperationLogViews.h"
#include "RecordsTest.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "TOutputPrintRecordFrm.h"
#include "TSyncStateFrm.h"
#include "TSysMgr.h"
#include "TTemplateExceptionFrm.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {

// The log windows opened through the shared record routines, as the client installs them.
class OperationLogViewersTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Puts the log windows behind the shared routines; this has to happen before a test calls
        // one of them.
        InstallOperationLogViewers(Neighbours(), nullptr);
    }
    // Stores one entry of user u1. The time is given as ISO text and decides the order in the
    // windows; sort holds the progress version used for grouping, and op the technician shown for
    // sheets.
    void addEntry(const QString &lid, const QString &type, const QString &desc, const QString &made,
                  const QString &sort = {}, const QString &op = {})
    {
        insertRow(u"OperationLogFile"_s, {{u"LID"_s, lid},
                                          {u"cOperateType"_s, type},
                                          {u"cDesc"_s, desc},
                                          {u"cMaker"_s, u"u1"_s},
                                          {u"tMakeDate"_s, QDateTime::fromString(made, Qt::ISODate)},
                                          {u"cSort"_s, sort},
                                          {u"cOperator"_s, op}});
    }
    // What the form showed, read when it is up; then it is closed with Escape.
    struct Shown
    {
        QString caption;
        QStringList headers; // the visible columns in order
        QStringList descriptions;
        // Stays at -1 when the window has no grouping model, which tells that case from a grouped
        // window without groups.
        int groups = -1;
        int expanded = 0;
        QString rowKey;
        int kind = -2;
    };
    // Must be called before the window opens, and shown must live until it has closed, since the
    // reader writes through a reference. The class name has to be that of an OperationLogForm,
    // because the cast is unchecked.
    void readNextForm(const char *className, Shown &shown)
    {
        AnswerNextDialog(
            [&shown](QWidget *dialog) {
                auto *form = static_cast<OperationLogForm *>(dialog);
                shown.caption = form->windowTitle();
                QHeaderView *header = form->cxGrid1()->header();
                // Walks the columns by their position on screen and maps each to its logical
                // index, so moved columns are listed as the user sees them and hidden ones are
                // left out.
                for (int visual = 0; visual < header->count(); ++visual) {
                    const int logical = header->logicalIndex(visual);
                    if (!header->isSectionHidden(logical))
                        shown.headers << header->model()->headerData(logical, Qt::Horizontal).toString();
                }
                // Read from the query and not from the grid, so the order is the one the query
                // delivers, even under grouping.
                ClientDataSet &rows = form->ADOQuery1();
                for (int row = 0; row < rows.recordCount(); ++row)
                    shown.descriptions << rows.value(row, rows.fieldIndex(u"cDesc"_s)).toString();
                if (auto *groups = qobject_cast<BrowseGroupModel *>(form->cxGrid1()->model())) {
                    shown.groups = groups->groupCount();
                    for (int group = 0; group < shown.groups; ++group)
                        shown.expanded += form->cxGrid1()->isExpanded(groups->index(group, 0)) ? 1 : 0;
                }
                // Only the exception window carries a key and a kind; for the others the defaults
                // in Shown remain.
                if (auto *exceptions = qobject_cast<TTemplateExceptionFrm *>(form)) {
                    shown.rowKey = exceptions->MID;
                    shown.kind = exceptions->iType;
                }
                const QString png =
                    QDir::temp().filePath(QString::fromLatin1(form->metaObject()->className()) + u".png"_s);
                form->grab().save(png);
                // Closing the modal window lets the Show routine return to the test.
                form->reject();
            },
            className);
    }
};

// One window class serves sheets and files. The last argument picks the kind: 1 for a sheet adds
// the technician column, 0 for a file leaves it out.
TEST_P(OperationLogViewersTest, ExceptionRecordsShowTheTechnicianOnlyForASheet)
{
    // The older entry is stored first, so the expected order "newer", "older" cannot come from the
    // order of insertion.
    addEntry(u"S1"_s, u"TemplateException"_s, u"older"_s, u"2026-03-01T10:00:00"_s, {}, u"Li"_s);
    addEntry(u"S1"_s, u"TemplateException"_s, u"newer"_s, u"2026-03-02T10:00:00"_s, {}, u"Wang"_s);
    addEntry(u"F1"_s, u"CADException"_s, u"confirmed"_s, u"2026-03-02T10:00:00"_s);
    Shown sheet;
    readNextForm("TTemplateExceptionFrm", sheet);
    ASSERT_TRUE(
        RunUserOperation([] { ShowOperationLogRecords(u"S1"_s, u"TemplateException"_s, u"T-1"_s, 1); }));
    EXPECT_EQ(sheet.caption, u"车板异样记录 - 样板号： T-1"_s);
    EXPECT_EQ(sheet.headers, (QStringList{u"车板师傅"_s, u"内容"_s, u"记录人"_s, u"记录时间"_s}));
    EXPECT_EQ(sheet.descriptions, (QStringList{u"newer"_s, u"older"_s}));
    EXPECT_EQ(sheet.rowKey, u"S1"_s);
    EXPECT_EQ(sheet.kind, 1);

    Shown file;
    readNextForm("TTemplateExceptionFrm", file);
    ASSERT_TRUE(
        RunUserOperation([] { ShowOperationLogRecords(u"F1"_s, u"CADException"_s, u"coat.prj"_s, 0); }));
    EXPECT_EQ(file.caption, u"版型文件样品状态记录 - 文件名称：coat.prj"_s);
    EXPECT_EQ(file.headers, (QStringList{u"内容"_s, u"记录人"_s, u"记录时间"_s}));
    EXPECT_EQ(file.descriptions, QStringList{u"confirmed"_s});
}

// Entries of one file are gathered under their progress version, with the groups opened from the
// start.
TEST_P(OperationLogViewersTest, OutputPrintRowsAreGroupedPerProgressVersion)
{
    addEntry(u"F1"_s, u"OutputPrint"_s, u"first print"_s, u"2026-03-01T10:00:00"_s, u"基本版"_s);
    addEntry(u"F1"_s, u"OutputPrint"_s, u"second print"_s, u"2026-03-02T10:00:00"_s, u"基本版"_s);
    addEntry(u"F1"_s, u"OutputPrint"_s, u"fitting print"_s, u"2026-03-03T10:00:00"_s, u"试身版"_s);
    // Belongs to another file and must not appear: of four entries three are shown, in the two
    // groups that their versions make.
    addEntry(u"F2"_s, u"OutputPrint"_s, u"other file"_s, u"2026-03-03T10:00:00"_s, u"基本版"_s);
    Shown shown;
    readNextForm("TOutputPrintRecordFrm", shown);
    ShowOutputPrintLog(u"F1"_s, u"coat.prj"_s);
    EXPECT_EQ(shown.caption, u"打印输出记录 - coat.prj"_s);
    EXPECT_EQ(shown.headers, (QStringList{u"内容"_s, u"操作人"_s, u"操作时间"_s}));
    EXPECT_EQ(shown.descriptions.size(), 3);
    EXPECT_EQ(shown.groups, 2);
    EXPECT_EQ(shown.expanded, 2);
}

// The entry of 5 March must come before that of 1 March, although it was stored later.
TEST_P(OperationLogViewersTest, SyncStatesNewestFirst)
{
    addEntry(u"S1"_s, u"SyncState"_s, u"reset"_s, u"2026-03-01T10:00:00"_s);
    addEntry(u"S1"_s, u"SyncState"_s, u"set again"_s, u"2026-03-05T10:00:00"_s);
    Shown shown;
    readNextForm("TSyncStateFrm", shown);
    ShowSyncStateLog(u"S1"_s);
    EXPECT_EQ(shown.caption, u"同步状态记录"_s);
    EXPECT_EQ(shown.headers, (QStringList{u"内容"_s, u"记录人"_s, u"记录时间"_s}));
    EXPECT_EQ(shown.descriptions, (QStringList{u"set again"_s, u"reset"_s}));
}

TEST_P(OperationLogViewersTest, NoRowsWarnInsteadOfAWindow)
{
    // Pairs each routine with the number of its warning in the text catalogue. No entries are
    // stored in this test, so each call finds an empty log.
    const struct
    {
        const char *name;
        std::function<void()> open;
        int catalogueText;
    } cases[] = {
        {"sample states", [] { ShowOperationLogRecords(u"F1"_s, u"CADException"_s, u"a"_s, 0); }, 170},
        {"sheet exceptions", [] { ShowOperationLogRecords(u"S1"_s, u"TemplateException"_s, u"a"_s, 1); },
         175},
        {"print outputs", [] { ShowOutputPrintLog(u"F1"_s, u"a"_s); }, 174},
        {"sync states", [] { ShowSyncStateLog(u"S1"_s); }, 176},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the box of the previous round, so that the comparison below also proves that
        // exactly one box was shown.
        boxes.boxes.clear();
        // No reader is armed, as a warning is expected in place of a window; the box is the result
        // checked, not the return value.
        RunUserOperation(c.open);
        EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(c.catalogueText)});
    }
}

QELVO_BACKEND_TESTS(OperationLogViewersTest);

} // namespace
