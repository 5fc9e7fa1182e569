/*
 * Drives TBindFrm and TEditFileInfoAfterFragFileFrm through their own handlers and checks the
 * outcome in the database, the dialog result and the message boxes shown. Each test first writes
 * sheets (JqTemplete) and files (TBX_File) through the fixture's helpers, then opens a window over
 * them. Prompts that would wait for a user are callbacks on the windows, answered from fixture
 * fields or by a lambda in the test. Edits in the details window stay in its dataset until the
 * save button writes them, so many tests compare the tables before and after that click.
 */
#include "ClientDataSet.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TBindFrm.h"
#include "TEditFileInfoAfterFragFileFrm.h"
#include "TSysMgr.h"

#include <QDate>
#include <QDir>
#include <QSplitter>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The task chooser and the file-details window after a drop, as user u1 with ".prj" typed as
// pattern files and ".mkr" as markers.
class FileBindingDialogsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so without this
        // check the inserts below would still run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{T-PRJ}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".prj"_s},
                                     {u"cFileType"_s, u"Pattern"_s}});
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{T-MKR}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".mkr"_s},
                                     {u"cFileType"_s, u"Layout"_s}});
    }
    // Adds a sheet whose number and style number derive from its key: "A" gives "T-A" and "ST-A".
    // By default it belongs to u1 and has state "0".
    void addSheet(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"cTempleteNo"_s, u"T-"_s + mid},
                        {u"cType"_s, u"0"_s},
                        {u"cTempleteMan"_s, u"u1"_s},
                        {u"cCompStyleNo"_s, u"ST-"_s + mid}};
        // On equal keys the inserted map wins, so extra can replace a default as well as add
        // columns; a null QVariant blanks one, as for the sheet without an owner.
        row.insert(extra);
        insertRow(u"JqTemplete"_s, row);
    }
    // Adds a file of u1 that is bound to no sheet unless extra gives an LID. The name must contain
    // a dot.
    void addFile(const QString &mid, const QString &name, const QVariantMap &extra = {})
    {
        // Only the last dot counts: "c3.prj.prj" has the extension ".prj" and is stored as
        // Pattern. Everything other than ".prj" becomes Layout.
        const QString extension = name.mid(name.lastIndexOf(u'.'));
        QVariantMap row{{u"MID"_s, mid},
                        {u"cFileName"_s, name},
                        {u"cFileExt"_s, extension},
                        {u"cType"_s, u"Outer"_s},
                        {u"cFileType_"_s, extension == u".prj"_s ? u"Pattern"_s : u"Layout"_s},
                        {u"cMaker"_s, u"u1"_s}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Returns the numbers in the order of the dataset, so comparing the list checks the sorting as
    // well as the selection.
    QStringList taskNumbers(TBindFrm &form)
    {
        QStringList numbers;
        ClientDataSet &tasks = form.ADOQuery1();
        for (int row = 0; row < tasks.recordCount(); ++row)
            numbers << tasks.value(row, tasks.fieldIndex(u"cTempleteNo"_s)).toString();
        return numbers;
    }
    // The window over the files, with the seams answered by the test.
    std::unique_ptr<TEditFileInfoAfterFragFileFrm> editWindow(const QStringList &keys)
    {
        auto window = std::make_unique<TEditFileInfoAfterFragFileFrm>();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a function that returns the window.
        EXPECT_TRUE(window->LoadRows(keys));
        // The callbacks capture the fixture and read its fields when called, so a test can change
        // the answer between two clicks on the same window. They must not outlive the fixture.
        window->chooseSheet = [this](const QString &) { return chosenSheet; };
        window->completeSheetDetails = [this](SheetDetails &details) {
            // Noted before the answer is given, so the proposed number can be checked even when
            // the details are then declined.
            prefilledSheetNo = details.sheetNo;
            if (!newSheet)
                return false;
            details = *newSheet;
            return true;
        };
        window->confirm = [this](const QString &, const QString &) { return confirmCancel; };
        return window;
    }
    static void moveToFile(TEditFileInfoAfterFragFileFrm &window, const QString &name)
    {
        // A failed ASSERT ends only this helper; the calling test goes on with whatever row is
        // current.
        ASSERT_TRUE(window.ADOQuery1().locate({u"cFileName"_s}, {name}));
    }
    QString fileColumn(const QString &mid, const QString &column)
    {
        // The column name is put into the text because SQL parameters can stand only for values;
        // the key is bound. NULL comes back as an empty string, so isEmpty() in the tests does not
        // tell the two apart.
        return value(u"SELECT %1 FROM TBX_File WHERE MID = ?"_s.arg(column), {mid}).toString();
    }

    // Answer of the sheet chooser; empty means that no sheet was picked.
    std::optional<BoundSheet> chosenSheet;
    // Answer of the new-sheet details; empty makes the callback return false, as for a cancelled
    // entry.
    std::optional<SheetDetails> newSheet;
    QString prefilledSheetNo;
    bool confirmCancel = true;
};

// A and B are listed, B because a sheet without an owner is open to the user too. C belongs to u2,
// D has state "1", and E already has a pattern file of type Outer.
TEST_P(FileBindingDialogsTest, TaskPageListsTheUsersOpenSheetsWithoutPatternFiles)
{
    addSheet(u"A"_s);
    addSheet(u"B"_s, {{u"cTempleteMan"_s, QVariant()}});
    addSheet(u"C"_s, {{u"cTempleteMan"_s, u"u2"_s}});
    addSheet(u"D"_s, {{u"cType"_s, u"1"_s}});
    addSheet(u"E"_s);
    addFile(u"F-E"_s, u"e.prj"_s, {{u"LID"_s, u"E"_s}});
    addSheet(u"G"_s); // bound only to a marker and to a drawing: still a task
    addFile(u"F-G1"_s, u"g.mkr"_s, {{u"LID"_s, u"G"_s}});
    addFile(u"F-G2"_s, u"g.prj"_s, {{u"LID"_s, u"G"_s}, {u"cType"_s, u"Draw"_s}});
    TBindFrm form;
    form.show();
    EXPECT_EQ(taskNumbers(form), (QStringList{u"T-A"_s, u"T-B"_s, u"T-G"_s}));
    // The result of save() is not checked, so a picture that can't be written does not fail the
    // test.
    form.grab().save(QDir(QString::fromLatin1(QELVO_BIN_DIR)).filePath(u"../TBindFrm.png"_s));
    EXPECT_FALSE(form.Qry_StylePic().isActive()); // the picture splitter starts closed
}

TEST_P(FileBindingDialogsTest, DraggingTheSplitterReadsTheSheetPictureOncePerOpening)
{
    addSheet(u"A"_s);
    insertRow(u"jqerppictur.JqPicture"_s,
              {{u"MID"_s, u"P1"_s}, {u"LID"_s, u"A"_s}, {u"iPicture"_s, QByteArray("x")}});
    TBindFrm form;
    form.show();
    QSplitter *splitter = form.cxSplitter2();
    const auto drag = [splitter](QList<int> sizes) {
        // setSizes() does not emit splitterMoved, which Qt sends only when the handle is moved, so
        // the signal is emitted by hand with the first pane's size as the position.
        splitter->setSizes(sizes);
        emit splitter->splitterMoved(sizes.value(0), 1);
    };
    // The first pane grows from closed to 100, which opens the query and finds the one picture.
    drag({100, 300});
    ASSERT_TRUE(form.Qry_StylePic().isActive());
    EXPECT_EQ(form.Qry_StylePic().recordCount(), 1);
    // Resizing the open pane does not read again: the picture removed meanwhile stays listed.
    data().ADOConnection2().execute(u"DELETE FROM JqPicture"_s);
    drag({150, 250});
    EXPECT_EQ(form.Qry_StylePic().recordCount(), 1);
    // Size 0 closes the pane and the query with it. The next opening therefore reads again and
    // finds no row, since the picture was deleted in between.
    drag({0, 400});
    EXPECT_FALSE(form.Qry_StylePic().isActive());
    drag({120, 280});
    ASSERT_TRUE(form.Qry_StylePic().isActive());
    EXPECT_EQ(form.Qry_StylePic().recordCount(), 0);
}

// A due time of yesterday is overdue; one at 23:59 today or none at all is not. Only the overdue
// sheet raises the question, and the answer then decides whether the dialog is accepted.
TEST_P(FileBindingDialogsTest, OverdueTasksAreRedAndAskBeforeBinding)
{
    const QDate today = QDate::currentDate();
    addSheet(u"A"_s, {{u"tPaperTempState"_s, QDateTime(today.addDays(-1), QTime(23, 0))}});
    addSheet(u"B"_s, {{u"tPaperTempState"_s, QDateTime(today, QTime(23, 59))}});
    addSheet(u"C"_s);
    struct FileBindingDialogsCase
    {
        const char *sheet;
        bool overdue;
        bool answer;
        bool accepted;
        int questions;
    };
    // The sheets that are not overdue carry the answer false on purpose: they must still be
    // accepted, which shows that no refusal can come from the question.
    const FileBindingDialogsCase cases[] = {{"T-A", true, false, false, 1},
                                            {"T-A", true, true, true, 1},
                                            {"T-B", false, false, true, 0},
                                            {"T-C", false, false, true, 0}};
    for (const FileBindingDialogsCase &c : cases) {
        // A fresh form for each case, because a dialog keeps its result() and an earlier Accepted
        // would hide a later refusal.
        TBindFrm form;
        int questions = 0;
        form.askYesNo = [&](const QString &text) {
            ++questions;
            EXPECT_EQ(text, u"\r\n该任务已过期，是否继续绑定？"_s);
            return c.answer;
        };
        // The form is never shown here, so the page's handler is called directly to load the tasks
        // before one is located.
        form.cxTabSheet1Show();
        ASSERT_TRUE(form.ADOQuery1().locate({u"cTempleteNo"_s}, {QString::fromLatin1(c.sheet)}));
        EXPECT_EQ(form.isOverdue(form.ADOQuery1().recNo()), c.overdue) << c.sheet;
        form.cxGrid4DBTableView1CellDblClick();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted) << c.sheet;
        EXPECT_EQ(questions, c.questions) << c.sheet;
    }
}

// A double click on the file page accepts the dialog and leaves ADOQuery3 on the clicked row, from
// which the chosen key is read. F2 is used because it is not the first row, where the query would
// stand after opening.
TEST_P(FileBindingDialogsTest, FilePagePreselectsTheCurrentKey)
{
    addFile(u"F1"_s, u"a.prj"_s);
    addFile(u"F2"_s, u"b.prj"_s);
    TBindFrm form;
    form.Page = 1;
    ASSERT_TRUE(
        form.ADOQuery3().open(u"SELECT MID, cFileName, cFileExt, cMaker FROM TBX_File ORDER BY MID"_s));
    ASSERT_TRUE(form.ADOQuery3().locate({u"MID"_s}, {u"F2"_s}));
    form.cxGridDBTableView2CellDblClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ADOQuery3().field(u"MID"_s).toText(), u"F2"_s);
}

TEST_P(FileBindingDialogsTest, SinglePageSaveNeedsASheetOnlyForPatternFiles)
{
    addFile(u"P"_s, u"coat.prj"_s);
    addFile(u"M"_s, u"coat.mkr"_s);
    // One key opens the single page. The pattern file without a sheet is refused with a message,
    // while the marker is saved without one.
    for (const QString &key : {u"P"_s, u"M"_s}) {
        auto window = editWindow({key});
        EXPECT_EQ(window->page, TEditFileInfoAfterFragFileFrm::Page::Single);
        if (key == u"P"_s) {
            window->show();
            window->grab().save(
                QDir(QString::fromLatin1(QELVO_BIN_DIR)).filePath(u"../TEditFileInfoAfterFragFileFrm.png"_s));
            window->hide();
        }
        // Boxes add up over the loop, so the list is emptied to compare only those of the next
        // click.
        boxes.boxes.clear();
        // True is expected even for the refused file: here the refusal shows in the message and
        // the dialog result. The list page differs, as its refusal makes RunUserOperation return
        // false.
        ASSERT_TRUE(RunUserOperation([&] { window->cxButton49Click(); }));
        const bool pattern = key == u"P"_s;
        EXPECT_EQ(window->result() == QDialog::Accepted, !pattern) << key.toStdString();
        EXPECT_EQ(boxTexts(),
                  pattern ? QStringList{u"当前文件为打版文件类型，请关联板单信息"_s} : QStringList())
            << key.toStdString();
    }
}

TEST_P(FileBindingDialogsTest, AListSaveWhoseCommitFailsIsToldWithTheReasonAndKeepsTheWindowOpen)
{
    addFile(u"P3"_s, u"c3.prj.prj"_s, {{u"cSort"_s, u"v2"_s}});
    // The marker is the second file that makes the window open as a list.
    addFile(u"M"_s, u"coat.mkr"_s);
    // The refusal is tied to the INSERT into JqTemplete but strikes at the commit, so the save has
    // already written its rows when it fails and has to roll them back.
    refuseCommitAfter(data().ADOConnection1(), u"details_commit"_s, u"INSERT"_s, u"JqTemplete"_s);
    auto window = editWindow({u"P3"_s, u"M"_s});
    window->cxButton1Click();
    ASSERT_EQ(window->derivedKeys, QStringList{u"P3"_s});
    boxes.boxes.clear();
    ASSERT_TRUE(RunUserOperation([&] { window->cxButton49Click(); }));
    EXPECT_NE(window->result(), QDialog::Accepted);
    // A transaction left open would keep the written rows pending on the shared connection, and
    // later statements would join it.
    EXPECT_FALSE(data().ADOConnection1().inTransaction());
    EXPECT_EQ(count(u"JqTemplete"_s, u"cTempleteNo = 'c3'"_s), 0);
    // Exactly one box, ending with the connection's error text, so that text must still be
    // readable after the rollback.
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().first().endsWith(data().ADOConnection1().errorText()))
        << boxTexts().first().toStdString();
}

TEST_P(FileBindingDialogsTest, ListSaveRefusesEmptyOrRepeatedSheetNumbersAndWritesNothing)
{
    struct FileBindingDialogsCase
    {
        const char *first;
        const char *second;
        QString warning;
    };
    // In the first case a.prj has a valid number and b.prj none, so the warning names b.prj. In
    // the second the numbers differ only in case and still count as the same sheet.
    const FileBindingDialogsCase cases[] = {
        {"T-9", "", u"b.prj 为打版文件类型，请关联板单信息"_s},
        {"Coat-1", "COAT-1", u"系统限制打版文件与板单为一一对应关系"_s},
    };
    addFile(u"P1"_s, u"a.prj"_s);
    addFile(u"P2"_s, u"b.prj"_s);
    addFile(u"M"_s, u"c.mkr"_s);
    for (const FileBindingDialogsCase &c : cases) {
        auto window = editWindow({u"P1"_s, u"P2"_s, u"M"_s});
        ASSERT_EQ(window->page, TEditFileInfoAfterFragFileFrm::Page::List);
        for (const auto &[file, number] : {std::pair{u"a.prj"_s, c.first}, std::pair{u"b.prj"_s, c.second}}) {
            moveToFile(*window, file);
            ClientDataSet &rows = window->ADOQuery1();
            rows.edit();
            rows.setFieldValue(u"cTempletNo"_s, QString::fromLatin1(number));
            // post() changes only the window's dataset; the table gets the number when the window
            // is saved.
            rows.post();
        }
        // Set by hand in place of cxButton1Click, so that the typed numbers are treated as those
        // of sheets still to be created.
        window->derivedKeys = {u"P1"_s, u"P2"_s};
        boxes.boxes.clear();
        EXPECT_FALSE(RunUserOperation([&] { window->cxButton49Click(); }));
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
        EXPECT_NE(window->result(), QDialog::Accepted);
        // All rows must be checked before the first write: otherwise T-9, valid by itself, would
        // already be stored when b.prj is refused.
        EXPECT_EQ(count(u"JqTemplete"_s), 0);
        EXPECT_EQ(count(u"TBX_File"_s, u"cTempletNo IS NOT NULL OR LID IS NOT NULL"_s), 0);
    }
}

TEST_P(FileBindingDialogsTest, ANewSheetWaitsForTheSaveAndCancelLeavesNone)
{
    // The leading blank is deliberate: the proposed number must be "coat", without blank and
    // extension.
    addFile(u"P"_s, u" coat.prj"_s);
    newSheet =
        SheetDetails{u"S-7"_s, u"ST-7"_s, u"u2"_s, u"Coats"_s, u"Winter"_s, u"S|M|L"_s, u"M"_s, u"v1"_s, {}};
    // Cancel comes first and must leave the tables untouched, because the second round starts from
    // the same unbound file and again expects no sheets.
    for (const bool save : {false, true}) {
        auto window = editWindow({u"P"_s});
        ASSERT_TRUE(RunUserOperation([&] { window->CreateSheetAndBind(); }));
        EXPECT_EQ(prefilledSheetNo, u"coat"_s);
        // CreateSheetAndBind only remembers the sheet in the window; neither round may find it in
        // the table yet.
        EXPECT_EQ(count(u"JqTemplete"_s), 0);
        if (!save) {
            // The cancel button asks first; confirmCancel is true by default, so the window
            // closes.
            window->cxButton48Click();
            EXPECT_EQ(window->result(), QDialog::Rejected);
            EXPECT_EQ(count(u"JqStyleSize"_s), 0);
            EXPECT_TRUE(fileColumn(u"P"_s, u"LID"_s).isEmpty());
            continue;
        }
        ASSERT_TRUE(RunUserOperation([&] { window->cxButton49Click(); }));
        EXPECT_EQ(window->result(), QDialog::Accepted);
        const QString key = fileColumn(u"P"_s, u"LID"_s);
        // A GUID with hyphens and braces has 38 characters, 36 and the two braces. The file's LID
        // must hold the new sheet's key, which the next query uses to find it.
        EXPECT_EQ(key.size(), 38);
        EXPECT_EQ(
            count(
                u"JqTemplete"_s,
                u"MID = ? AND cTempleteNo = 'S-7' AND cCompStyleNo = 'ST-7' AND cMaker = 'u2' AND "
                "cModifyMan = 'u2' AND cStyleType = 'Coats' AND cStyleSeries = 'Winter' AND cSize = 'S|M|L' "
                "AND cStandardSize = 'M' AND cTempleteType = 'v1' AND tMakeDate IS NOT NULL AND "
                "cBranchCode = '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'"_s,
                {key}),
            1);
        // The size text is split at the bars and numbered from 1: "S|M|L" gives S as 1, M as 2 and
        // L as 3, hence three rows in all.
        EXPECT_EQ(value(u"SELECT cSize FROM JqStyleSize WHERE LID = ? AND iSerialNo = 3"_s, {key}).toString(),
                  u"L"_s);
        EXPECT_EQ(count(u"JqStyleSize"_s), 3);
        EXPECT_EQ(fileColumn(u"P"_s, u"cStyleA"_s), u"Coats"_s);
        // The single page's save leaves the sheet's state alone.
        EXPECT_TRUE(value(u"SELECT cType FROM JqTemplete"_s).isNull());
    }
}

TEST_P(FileBindingDialogsTest, CloseBoxDiscardsEditsWithoutTheQuestion)
{
    addFile(u"M"_s, u"c.mkr"_s);
    auto window = editWindow({u"M"_s});
    // With this answer a close that asked and obeyed would stay open. QDialog turns the close box
    // into reject(), which must end the dialog and drop the posted edit without needing a yes.
    confirmCancel = false;
    window->Lbl_ClearClick();
    ClientDataSet &rows = window->ADOQuery1();
    rows.edit();
    rows.setFieldValue(u"cTempletNo"_s, u"X"_s);
    rows.post();
    window->reject();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(window->ADOQuery1().hasPendingUpdates());
    EXPECT_TRUE(fileColumn(u"M"_s, u"cTempletNo"_s).isEmpty());
}

// Three pattern files cover the ways to a sheet: P1 takes the types of sheet A, P2 keeps its own
// series, and P3 gets a new sheet from its name. The end time on A is there to prove that the list
// save clears it.
TEST_P(FileBindingDialogsTest, BindingKeepsFilledTypesAndTheListSaveStartsTheSheets)
{
    addSheet(u"A"_s, {{u"cStyleType"_s, u"Coats"_s},
                      {u"cStyleSeries"_s, u"Winter"_s},
                      {u"tPaperTempEnd"_s, QDateTime::currentDateTime()}});
    addFile(u"P1"_s, u"a.prj"_s);
    addFile(u"P2"_s, u"b.prj"_s, {{u"cStyleB"_s, u"Summer"_s}});
    addFile(u"P3"_s, u"c3.prj.prj"_s, {{u"cSort"_s, u"v2"_s}});
    auto window = editWindow({u"P1"_s, u"P2"_s, u"P3"_s});
    chosenSheet = BoundSheet{u"A"_s, u"T-A"_s, u"ST-A"_s, QString(), u"Coats"_s, u"Winter"_s};
    moveToFile(*window, u"a.prj"_s);
    ASSERT_TRUE(RunUserOperation([&] { window->BindExistingSheet(); }));
    // A second pattern file for the same sheet would be refused; bind b to a sheet of its own.
    chosenSheet = BoundSheet{u"B"_s, u"T-B"_s, u"ST-B"_s, QString(), u"Dresses"_s, u"Spring"_s};
    // Sheet B has to exist before the save, which updates its state and owner.
    addSheet(u"B"_s);
    moveToFile(*window, u"b.prj"_s);
    ASSERT_TRUE(RunUserOperation([&] { window->BindExistingSheet(); }));
    // Called after the two bindings, so only P3 still lacks a sheet and gets a derived number.
    window->cxButton1Click();
    EXPECT_EQ(window->derivedKeys, QStringList{u"P3"_s});
    ASSERT_TRUE(RunUserOperation([&] { window->cxButton49Click(); }));
    ASSERT_EQ(window->result(), QDialog::Accepted) << boxTexts().join(u'\n').toStdString();

    EXPECT_EQ(fileColumn(u"P1"_s, u"cStyleA"_s), u"Coats"_s);
    EXPECT_EQ(fileColumn(u"P1"_s, u"cTempletNo"_s), u"T-A"_s);
    // Type and series are kept as a pair: the filled series "Summer" also stops the type "Dresses"
    // from being copied, which would otherwise give a mixed pair.
    EXPECT_TRUE(fileColumn(u"P2"_s, u"cStyleA"_s).isEmpty()); // the series was filled: kept
    EXPECT_EQ(fileColumn(u"P2"_s, u"cStyleB"_s), u"Summer"_s);
    EXPECT_EQ(count(u"JqTemplete"_s, u"MID IN ('A', 'B') AND cType = '1' AND tPaperTempEnd IS NULL AND "
                                     "cTempleteMan = 'u1'"_s),
              2);
    // Every occurrence of the extension text leaves the derived number.
    EXPECT_EQ(fileColumn(u"P3"_s, u"cTempletNo"_s), u"c3"_s);
    const QString derived = fileColumn(u"P3"_s, u"LID"_s);
    // The new sheet takes its type from the file's cSort, "v2", and is started at once like the
    // bound ones: state "1", with u1 as owner and maker.
    EXPECT_EQ(count(u"JqTemplete"_s,
                    u"MID = ? AND cTempleteNo = 'c3' AND cTempleteType = 'v2' AND cType = '1' "
                    "AND cTempleteMan = 'u1' AND cMaker = 'u1'"_s,
                    {derived}),
              1);
    EXPECT_EQ(count(u"OperationLogFile"_s, u"LID = ? AND cOperateType = 'SyncState' AND cDesc = ?"_s,
                    {derived, u"因被新增打版文件[c3.prj.prj]关联，刷新同步状态（黄灯）"_s}),
              1);
}

TEST_P(FileBindingDialogsTest, RefusalsOfTheSheetButtonsAndCopyDown)
{
    addFile(u"P1"_s, u"a.prj"_s);
    addFile(u"M"_s, u"b.mkr"_s);
    addFile(u"P2"_s, u"c.prj"_s);
    auto window = editWindow({u"P1"_s, u"M"_s, u"P2"_s});
    moveToFile(*window, u"b.mkr"_s);
    // Each lambda has a type of its own, so they are wrapped in std::function to share one list.
    for (const auto &command : {std::function<void()>([&] { window->BindExistingSheet(); }),
                                std::function<void()>([&] { window->CreateSheetAndBind(); }),
                                std::function<void()>([&] { window->ClearSheet(); })}) {
        boxes.boxes.clear();
        EXPECT_FALSE(RunUserOperation(command));
        EXPECT_EQ(boxTexts(), QStringList{u"系统限制只有打版文件可绑定板单,无法继续操作"_s});
    }
    // No sheet to bind: catalogue 46.
    moveToFile(*window, u"a.prj"_s);
    boxes.boxes.clear();
    // The file is a pattern file now, but chosenSheet is still empty, so the chooser returns no
    // sheet and the message comes from the catalogue.
    EXPECT_FALSE(RunUserOperation([&] { window->BindExistingSheet(); }));
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(46)});

    boxes.boxes.clear();
    // Copying down is meant for type and series only; a file name copied over the rows would make
    // them all alike.
    EXPECT_FALSE(RunUserOperation([&] { window->N1Click(u"cFileName"_s); }));
    EXPECT_EQ(boxTexts(), QStringList{u"系统限制只能对分类、系列进行该操作"_s});
    // Copy down from the middle row: the rows above stay.
    ClientDataSet &rows = window->ADOQuery1();
    moveToFile(*window, u"b.mkr"_s);
    rows.edit();
    rows.setFieldValue(u"cStyleA"_s, u"Coats"_s);
    rows.setFieldValue(u"cStyleB"_s, u"Winter"_s);
    rows.post();
    ASSERT_TRUE(RunUserOperation([&] { window->N1Click(u"cStyleB"_s); }));
    QStringList series;
    for (int row = 0; row < rows.recordCount(); ++row)
        series << rows.value(row, rows.fieldIndex(u"cStyleB"_s)).toString();
    // The rows stand as a.prj, b.mkr, c.prj. Starting at the second, "Winter" reaches the third,
    // while the first stays empty.
    EXPECT_EQ(series, (QStringList{QString(), u"Winter"_s, u"Winter"_s}));
}

TEST_P(FileBindingDialogsTest, TypeTreeHoldsTheStyleSubtreeAndSeriesComeFromTheSecondLevel)
{
    // The root is found by its name from the catalogue, so the test row takes the same text and
    // does not repeat it as a literal.
    const QString root = SysMgr().Text(29);
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"R"_s}, {u"cTypeName"_s, root}});
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"OTHER"_s}, {u"cTypeName"_s, u"物料"_s}});
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"C1"_s}, {u"PreMID"_s, u"R"_s}, {u"cTypeName"_s, u"Coats"_s}});
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"C2"_s}, {u"PreMID"_s, u"OTHER"_s}, {u"cTypeName"_s, u"Cloth"_s}});
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"S1"_s}, {u"PreMID"_s, u"C1"_s}, {u"cTypeName"_s, u"Winter"_s}});
    addFile(u"M"_s, u"b.mkr"_s);
    auto window = editWindow({u"M"_s});
    window->LoadTypeTree();
    QTreeWidget *tree = window->dxDBTreeView4();
    // The root itself is not shown: its child Coats becomes the top level, and Cloth is left out
    // because it hangs under another root.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *coats = tree->topLevelItem(0);
    EXPECT_EQ(coats->text(0), u"Coats"_s);
    ASSERT_EQ(coats->childCount(), 1);
    boxes.boxes.clear();
    // A first-level item is a type without a series, so choosing it brings only the message.
    window->chooseSeries(coats);
    EXPECT_EQ(boxTexts(), QStringList{u"请选择系列,当前所选为分类"_s});
    // Choosing the series fills three columns at once: the type from the parent item, the series
    // from the item itself, and the key of the series, S1, not that of the type.
    window->chooseSeries(coats->child(0));
    ClientDataSet &rows = window->ADOQuery1();
    EXPECT_EQ(rows.field(u"cStyleA"_s).toText(), u"Coats"_s);
    EXPECT_EQ(rows.field(u"cStyleB"_s).toText(), u"Winter"_s);
    EXPECT_EQ(rows.field(u"cStyleTypeMID"_s).toText(), u"S1"_s);
}

// TEST_P only defines the tests; they run once the suite is instantiated with parameters, so
// without this line none of the cases above would be executed.
QELVO_BACKEND_TESTS(FileBindingDialogsTest);

} // namespace
