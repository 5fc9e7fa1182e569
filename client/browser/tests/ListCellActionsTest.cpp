/*
 * Clicks cells of the file and sheet lists through ListCellActions and checks where each click
 * leads: a neighbour window, a question, the drawing program, a changed row or a message. The
 * fixture swaps the callbacks in Neighbours() for ones that note their arguments in reached, so
 * that no window opens. A test inserts its rows, loads both lists with openLists() and clicks;
 * after a change to the sheet that the lists must see, it loads them again. The clicks run inside
 * RunUserOperation(), whose result tells whether the operation went through.
 */
#include "ListCellActions.h"
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "DrawingPrograms.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "StandInProgram.h"
#include "TSysMgr.h"

#include <QDir>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {

// The seam or window a click reached, with its arguments.
struct Reached
{
    QString seam;
    QStringList arguments;
    // Lets EXPECT_EQ compare whole lists of Reached, so the seam, its arguments and their order
    // must agree.
    bool operator==(const Reached &) const = default;
};

class ListCellActionsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function. Without
        // this check the inserts below would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Sheet S1 is the one that addFile() ties files to by default and that openLists() loads.
        formTexts = DetailFrmTexts::builtIn();
        insertRow(u"JqTemplete"_s,
                  {{u"MID"_s, u"S1"_s}, {u"cTempleteNo"_s, u"T-01"_s}, {u"cCompStyleNo"_s, u"ST-9"_s}});
        insertRow(u"FilePathExt"_s,
                  {{u"iType"_s, 0}, {u"cName"_s, u".dxf"_s}, {u"cFileType"_s, u"Layout"_s}});
        // The callbacks capture this and write to the fixture, so they may be called only while it
        // is alive.
        NeighbourWindows &seams = Neighbours();
        seams.openSyncStates = [this](const QString &, const QVariantList &values) {
            reached << Reached{u"openSyncStates"_s, shownValues(values)};
        };
        seams.showOutputPrintRecords = [this](const QString &name, const QString &,
                                              const QVariantList &values) {
            reached << Reached{u"showOutputPrintRecords"_s, QStringList{name} + shownValues(values)};
        };
        seams.showExceptionRecords = [this](const QString &key, int mode, const QString &, const QString &,
                                            const QVariantList &) {
            reached << Reached{u"showExceptionRecords"_s, {key, QString::number(mode)}};
        };
        seams.openSheetEditor = [this](const QString &key, int mode) {
            reached << Reached{u"openSheetEditor"_s, {key, QString::number(mode)}};
        };
        seams.openCuttingTables = [this](const QString &caption, const QString &key) {
            reached << Reached{u"openCuttingTables"_s, {caption, key}};
        };
        // Returning false reports that no file was picked, so the click ends there without a
        // result to store.
        seams.pickAssociatedFile = [this](const QString &, const QVariantList &values, QString &, QString &) {
            reached << Reached{u"pickAssociatedFile"_s, shownValues(values)};
            return false;
        };
        seams.showAttachments = [this](const QString &key, const QString &kind) {
            reached << Reached{u"showAttachments"_s, {key, kind}};
        };
        // answerYes is read when the question comes, so a test can set it at any time before the
        // click. It starts as false, which makes a cancel the default.
        seams.askYesCancel = [this](const QString &text) {
            reached << Reached{u"askYesCancel"_s, {text}};
            return answerYes;
        };
    }

    static QStringList shownValues(const QVariantList &values)
    {
        QStringList shown;
        for (const QVariant &value : values)
            shown << value.toString();
        return shown;
    }
    // Entries in extra replace the defaults of the same name, for instance an empty LID for a file
    // without a sheet.
    void addFile(const QString &mid, const QVariantMap &extra)
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"LID"_s, u"S1"_s},
                        {u"cType"_s, u"Outer"_s},
                        {u"cFileName"_s, u"a.dxf"_s},
                        {u"cFileExt"_s, u".dxf"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"cTempletNo"_s, u"T-01"_s}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    void addLog(const QString &owner, const QString &type)
    {
        // The key joins owner and type, as in "F1SyncState", so each pair can be added once per
        // test.
        insertRow(u"OperationLogFile"_s,
                  {{u"MID"_s, owner + type}, {u"LID"_s, owner}, {u"cOperateType"_s, type}});
    }
    // An ASSERT here leaves only this helper, not the test that called it; the failure is still
    // recorded.
    void openLists(const QString &fileKey)
    {
        files.setConnection(&connection());
        sheets.setConnection(&connection());
        ASSERT_TRUE(files.open(u"SELECT * FROM TBX_File WHERE MID = ?"_s, QVariantList{fileKey}));
        // Both states are constants, so they do not tell whether a drawing exists. SpecMID and
        // WorkUpMID do: they are looked up among the files of the sheet and are NULL without one.
        // Each subquery may yield a single row, so a sheet can have at most one drawing of a kind
        // here.
        ASSERT_TRUE(sheets.open(
            u"SELECT a.MID, a.cTempleteNo, a.cAuditMan, 'InProcess' AS SpecState, 'UnStart' AS WorkUpState, "
            "(SELECT MID FROM TBX_File WHERE LID = a.MID AND cType = 'Draw' AND cFileType = 'Spec') AS "
            "SpecMID, "
            "(SELECT MID FROM TBX_File WHERE LID = a.MID AND cType = 'Draw' AND cFileType = 'WorkUp') AS "
            "WorkUpMID "
            "FROM JqTemplete a WHERE a.MID = 'S1'"_s));
    }
    QList<Reached> clickFile(const QString &name)
    {
        // Clearing the list and building new actions for each click means that the result holds
        // only what this click reached, with nothing carried over from the last.
        reached.clear();
        ListCellActions actions(data(), formTexts, files, sheets);
        RunUserOperation([&] { actions.fileCellClicked(name); });
        return reached;
    }
    QList<Reached> clickSheet(const QString &name)
    {
        reached.clear();
        ListCellActions actions(data(), formTexts, files, sheets);
        RunUserOperation([&] { actions.sheetCellClicked(name); });
        return reached;
    }

    QStringList formTexts;
    ClientDataSet files;
    ClientDataSet sheets;
    QList<Reached> reached;
    bool answerYes = false;
};

TEST_P(ListCellActionsTest, FileCellsReachTheirLogsAndWindows)
{
    // F1 is a pattern, M1 a layout and F2 a file without a sheet that the mark list ties to M1.
    // Only F1 gets log entries.
    addFile(u"F1"_s, {{u"cFileType_"_s, u"Pattern"_s}});
    addFile(u"M1"_s, {{u"cFileType_"_s, u"Layout"_s}, {u"cFileName"_s, u"m.dxf"_s}});
    addFile(u"F2"_s, {{u"LID"_s, QString()}});
    insertRow(u"TBX_MarkFileList"_s, {{u"MID"_s, u"F2"_s}, {u"LID"_s, u"M1"_s}});
    for (const char *type : {"SyncState", "OutputPrint", "CADException"})
        addLog(u"F1"_s, QLatin1String(type));
    struct ListCellActionsCase
    {
        QString file;
        QString name;
        QList<Reached> expected;
    };
    // The kind of file decides as much as the column does: CuttingTable_ does nothing on pattern
    // F1 but opens the tables of layout M1. OutputPrint and bPrinted lead to the same records.
    // GradingFile_ stops at the question because answerYes is false. The last case has to stay
    // last, as the check after the loop reads its message.
    const QList<ListCellActionsCase> cases{
        {u"F1"_s, u"cSynchState"_s, {{u"openSyncStates"_s, {u"F1"_s}}}},
        {u"F1"_s, u"OutputPrint"_s, {{u"showOutputPrintRecords"_s, {u"a.dxf"_s, u"F1"_s}}}},
        {u"F1"_s, u"bPrinted"_s, {{u"showOutputPrintRecords"_s, {u"a.dxf"_s, u"F1"_s}}}},
        {u"F1"_s, u"cConfirmState_"_s, {{u"showExceptionRecords"_s, {u"F1"_s, u"0"_s}}}},
        {u"F1"_s, u"cTempletNo"_s, {{u"openSheetEditor"_s, {u"S1"_s, u"0"_s}}}},
        {u"F1"_s, u"GradingFile_"_s, {{u"askYesCancel"_s, {u"\r\n是否进行放码标记操作？"_s}}}},
        {u"F1"_s, u"CuttingTable_"_s, {}},
        {u"F1"_s, u"cFileName"_s, {}},
        {u"M1"_s, u"CuttingTable_"_s, {{u"openCuttingTables"_s, {u"床次管理 - m.dxf"_s, u"M1"_s}}}},
        {u"M1"_s, u"PatternFileLst_"_s, {{u"pickAssociatedFile"_s, {u"M1"_s}}}},
        {u"M1"_s, u"cConfirmState"_s, {}},
    };
    for (const ListCellActionsCase &c : cases) {
        openLists(c.file);
        EXPECT_EQ(clickFile(c.name), c.expected) << c.file.toStdString() << " " << c.name.toStdString();
    }
    EXPECT_EQ(boxTexts().last(), SysMgr().Text(115)) << "a marker has no sample confirmation";
}

TEST_P(ListCellActionsTest, GradingAnotherUsersFileAsksThenRefuses)
{
    // The maker is u2, while the clicks are made as another user.
    addFile(u"F1"_s, {{u"cFileType_"_s, u"Pattern"_s}, {u"cMaker"_s, u"u2"_s}, {u"cFileExt"_s, u".prj"_s}});
    openLists(u"F1"_s);
    // With a yes the click gets past the question, which is the single seam reached, and is then
    // refused for the owner. cGradingMan must stay NULL.
    answerYes = true;
    EXPECT_EQ(clickFile(u"Column1"_s).size(), 1);
    EXPECT_EQ(boxTexts().last(), u"您不能操作他人所属的记录"_s);
    EXPECT_TRUE(value(u"SELECT cGradingMan FROM TBX_File WHERE MID = 'F1'"_s).isNull());
}

TEST_P(ListCellActionsTest, SheetCellsReachTheirLogsWindowsAndDrawings)
{
    // The sheet needs log entries of both types, as these are the records the first two cases lead
    // to.
    addLog(u"S1"_s, u"SyncState"_s);
    addLog(u"S1"_s, u"TemplateException"_s);
    // The file is there for openLists(); the sheet row does not depend on it.
    addFile(u"F1"_s, {});
    openLists(u"F1"_s);
    struct ListCellActionsCase
    {
        QString name;
        QList<Reached> expected;
    };
    // The exception records open with mode 1 for a sheet, where a file's cell gave 0.
    const QList<ListCellActionsCase> cases{
        {u"cSynchState"_s, {{u"openSyncStates"_s, {u"S1"_s}}}},
        {u"TemplateException_"_s, {{u"showExceptionRecords"_s, {u"S1"_s, u"1"_s}}}},
        {u"AssociatedFiles_"_s, {{u"pickAssociatedFile"_s, {u"S1"_s}}}},
        {u"Accessory_"_s, {{u"showAttachments"_s, {u"S1"_s, u"cfTemplate"_s}}}},
        {u"cTempleteNo"_s, {}},
    };
    for (const ListCellActionsCase &c : cases)
        EXPECT_EQ(clickSheet(c.name), c.expected) << c.name.toStdString();
}

TEST_P(ListCellActionsTest, DrawingCellsStartTheDrawingOrCreateItButNotOnALockedSheet)
{
    // The program is installed under the drawing program's name in the program folder, so a click
    // starts it and the test can read the arguments it was given.
    const QString program = InstallStandIn(QDir(programFolder()).filePath(QLatin1String(DrawingProgramName)));
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"WU1"_s},
                              {u"LID"_s, u"S1"_s},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"WorkUp"_s},
                              {u"cFileName"_s, u"缝制样式图_T-01"_s}});
    openLists(u"WU1"_s);
    // The sheet already has a WorkUp drawing, so the click must start the program with the key of
    // that row.
    clickSheet(u"WorkUpState"_s);
    EXPECT_EQ(WaitForStart(program).arguments.value(0), u"WU1"_s);

    // There is no Spec drawing yet. The click first inserts one and then starts the program with
    // the new key, which is why the row is read back before the start is compared.
    clickSheet(u"SpecState"_s);
    const QVariant made =
        value(u"SELECT MID FROM TBX_File WHERE LID = 'S1' AND cType = 'Draw' AND cFileType = 'Spec'"_s);
    ASSERT_FALSE(made.toString().isEmpty()) << "the spec drawing is made";
    EXPECT_EQ(WaitForStart(program).arguments.value(0), made.toString());

    // A name in cAuditMan locks the sheet. The drawings are deleted too, so a click that ignored
    // the lock would have to create one and the count below would show it. openLists() then brings
    // the new cAuditMan into the sheet row.
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'u2' WHERE MID = 'S1'"_s);
    connection().execute(u"DELETE FROM TBX_File WHERE cType = 'Draw'"_s);
    openLists(u"WU1"_s);
    for (const char *name : {"SpecState", "WorkUpState"}) {
        clickSheet(QLatin1String(name));
        EXPECT_EQ(boxTexts().last(), ListCellActions::SheetLockedText) << name;
    }
    EXPECT_EQ(count(u"TBX_File"_s, u"cType = 'Draw'"_s), 0) << "nothing is made on a locked sheet";
    // Waits a little before concluding that no program was started, since a start would not show
    // at once.
    EXPECT_FALSE(StartedWithin(program, 200));
}

TEST_P(ListCellActionsTest, TheAttachmentPreviewPictureIsOneRowWithBothPictures)
{
    const QString path = QDir(programFolder()).filePath(u"preview.png"_s);
    // Twice as wide as high and larger than the thumbnail, so scaling shows: the longer side must
    // come down to 128, while iImage keeps 400 by 200.
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path));
    Neighbours().choosePicture = [&path](const QString &, const QString &) { return path; };
    addFile(u"F1"_s, {});
    openLists(u"F1"_s);
    QStringList reloaded;
    // The first click inserts the picture row and the second must update it: one row remains, with
    // cModifyMan filled. Both clicks ask for the sheet list to be reloaded at S1.
    for (int time = 0; time < 2; ++time) {
        ListCellActions actions(data(), formTexts, files, sheets);
        actions.reloadSheetsAt = [&reloaded](const QString &key) { reloaded << key; };
        EXPECT_TRUE(RunUserOperation([&] { actions.sheetCellClicked(u"Row1"_s); }));
    }
    EXPECT_EQ(reloaded, (QStringList{u"S1"_s, u"S1"_s}));
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = 'S1' AND cFileType = 'AccessoryPic'"_s), 1);
    EXPECT_EQ(value(u"SELECT cModifyMan FROM TBX_File WHERE cFileType = 'AccessoryPic'"_s).toString(),
              u"u1"_s);
    QImage thumbnail;
    ASSERT_TRUE(thumbnail.loadFromData(
        value(u"SELECT iMinPicture FROM TBX_File WHERE cFileType = 'AccessoryPic'"_s).toByteArray()));
    EXPECT_EQ(qMax(thumbnail.width(), thumbnail.height()), 128);
    QImage stored;
    ASSERT_TRUE(stored.loadFromData(
        value(u"SELECT iImage FROM TBX_File WHERE cFileType = 'AccessoryPic'"_s).toByteArray()));
    EXPECT_EQ(stored.size(), picture.size());

    // Inserts now fail. The existing row is deleted next, because with it in place the click would
    // only update and never meet the failure.
    failInsertsInto(u"TBX_File"_s);
    connection().execute(u"DELETE FROM TBX_File WHERE cFileType = 'AccessoryPic'"_s);
    ListCellActions actions(data(), formTexts, files, sheets);
    EXPECT_FALSE(RunUserOperation([&] { actions.sheetCellClicked(u"Row1"_s); }));
    // Inserts are allowed again, so that the next click can fail at its commit instead.
    allowInsertsInto(u"TBX_File"_s);
    EXPECT_EQ(count(u"TBX_File"_s, u"cFileType = 'AccessoryPic'"_s), 0);

    // A commit the database refuses is told with its reason, and keeps no row.
    refuseCommitAfter(data().ADOConnection1(), u"accessory_commit"_s, u"INSERT"_s, u"TBX_File"_s);
    // Here the insert itself succeeds and only the commit is turned down, so the zero count shows
    // that the row was rolled back. The box must carry the connection's own error text and not the
    // general Text(10).
    ListCellActions refused(data(), formTexts, files, sheets);
    EXPECT_FALSE(RunUserOperation([&] { refused.sheetCellClicked(u"Row1"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s, u"cFileType = 'AccessoryPic'"_s), 0);
    EXPECT_FALSE(boxTexts().isEmpty());
    EXPECT_EQ(boxTexts().last(), data().ADOConnection1().errorText());
    EXPECT_NE(boxTexts().last(), SysMgr().Text(10));

    // The lists are loaded again so that the sheet row holds the lock. The click is then refused
    // with the same text as for the drawings.
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'u2'"_s);
    openLists(u"F1"_s);
    ListCellActions locked(data(), formTexts, files, sheets);
    EXPECT_FALSE(RunUserOperation([&] { locked.sheetCellClicked(u"Row1"_s); }));
    EXPECT_EQ(boxTexts().last(), ListCellActions::SheetLockedText);
}

// As with the other suites, the tests above run only through this instantiation.
QELVO_BACKEND_TESTS(ListCellActionsTest);

} // namespace
