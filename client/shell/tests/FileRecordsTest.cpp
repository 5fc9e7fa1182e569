/*
 * Tests the action log and the checks that guard a sheet: which files of a kind are already linked
 * to it, which sheets still lack a pattern file, and who may edit its materials. The tests insert
 * files and sheets, run each check inside RunUserOperation and compare its result with the message
 * boxes shown. A refusal ends the operation and shows up as false. Table-driven tests delete the
 * rows and clear the boxes before each case, so the last case is the one whose message can be read
 * after the loop.
 */
#include "ActionLog.h"
#include "RecordsTest.h"
#include "SheetFileChecks.h"
#include "SheetMaterials.h"
#include "SilentStop.h"
#include "TSysMgr.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class FileRecordsTest : public RecordsTest
{
protected:
    // Builds a complete file row that extra can override field by field. The maker u2 and the
    // fixed time come back in the warning text checked further down.
    void addFile(const QString &mid, const QString &sheet, const QVariantMap &extra)
    {
        QVariantMap row = {{QStringLiteral("MID"), mid},
                           {QStringLiteral("LID"), sheet},
                           {QStringLiteral("cFileName"), mid + QStringLiteral(".prj")},
                           {QStringLiteral("cMaker"), QStringLiteral("u2")},
                           {QStringLiteral("tMakeDate"), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))}};
        row.insert(extra);
        insertRow(QStringLiteral("TBX_File"), row);
    }
    // Makes .prj a known pattern extension; without this row no file could count as a pattern by
    // its extension.
    void addPatternType()
    {
        insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), QStringLiteral("{T}")},
                                                  {QStringLiteral("iType"), 0},
                                                  {QStringLiteral("cName"), QStringLiteral(".prj")},
                                                  {QStringLiteral("cFileType"), QStringLiteral("Pattern")}});
    }
};

TEST_P(FileRecordsTest, ActionLogRowsForNamesAndFiles)
{
    ASSERT_TRUE(RunUserOperation([] {
        // With false the first argument is logged as a plain name. The description is stored with
        // the user in front, so d'1 becomes u1'd'1. It holds quotes, so the comparison passes it
        // as a bound value.
        WriteActionLog(QStringLiteral("sheet T-1"), QStringLiteral("Upload"), QStringLiteral("d'1"), false,
                       QStringLiteral("F1"), QStringLiteral("u3"));
    }));
    EXPECT_EQ(
        count(QStringLiteral("QoLogManager"),
              QStringLiteral("cFileName = 'sheet T-1' AND cMoveType = 'Upload' AND cMoveDescribe = ? AND "
                             "cAttriFunction = 'Brisk' AND cAttriPerson = 'u3' AND cOperator = 'u1' AND "
                             "cFileMID = 'F1' AND tStartTime IS NOT NULL AND tEndTime IS NOT NULL AND "
                             "cBranchCode = '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'"),
              {QStringLiteral("u1'd'1")}),
        1);
    const QString mid = value(QStringLiteral("SELECT MID FROM QoLogManager")).toString();
    // 38 characters are a GUID of 32 digits and 4 hyphens plus the two braces.
    EXPECT_TRUE(mid.startsWith(u'{') && mid.endsWith(u'}') && mid.size() == 38) << mid.toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawing.prj"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // With true the first argument is a path, and the log keeps only its last part, drawing.prj.
    ASSERT_TRUE(RunUserOperation([&] {
        WriteActionLog(path, QStringLiteral("Modify"), QString(), true, QStringLiteral("F2"), QString());
    }));
    EXPECT_EQ(count(QStringLiteral("QoLogManager"),
                    QStringLiteral("cFileName = 'drawing.prj' AND cFileMID = 'F2' AND tEndTime IS NOT NULL")),
              1);
}

TEST_P(FileRecordsTest, FilesOfAKindGuardTheSheet)
{
    addPatternType();
    struct FileRecordsCase
    {
        const char *name;
        QVariantMap file;
        const char *kind;
        bool refused;
    };
    // Drawings are judged by cFileType without regard to case, so "SPEC" finds "Spec", and their
    // extension does not make them patterns. Other files need both a matching cType and an
    // extension registered for it: .PRJ matches .prj, while .dxf has no type row. The pattern file
    // must stay last, because its warning is examined after the loop.
    const FileRecordsCase cases[] = {
        {"spec drawing",
         {{QStringLiteral("cType"), QStringLiteral("Draw")},
          {QStringLiteral("cFileType"), QStringLiteral("Spec")}},
         "SPEC",
         true},
        {"spec drawing, asked for workup",
         {{QStringLiteral("cType"), QStringLiteral("Draw")},
          {QStringLiteral("cFileType"), QStringLiteral("Spec")}},
         "WorkUp",
         false},
        {"workup drawing",
         {{QStringLiteral("cType"), QStringLiteral("Draw")},
          {QStringLiteral("cFileType"), QStringLiteral("WorkUp")}},
         "WorkUp",
         true},
        {"drawing with a pattern extension",
         {{QStringLiteral("cType"), QStringLiteral("Draw")},
          {QStringLiteral("cFileExt"), QStringLiteral(".prj")}},
         "Pattern",
         false},
        {"untyped extension",
         {{QStringLiteral("cType"), QStringLiteral("Pattern")},
          {QStringLiteral("cFileExt"), QStringLiteral(".dxf")}},
         "Pattern",
         false},
        {"empty kind",
         {{QStringLiteral("cType"), QString()}, {QStringLiteral("cFileExt"), QStringLiteral(".prj")}},
         "Pattern",
         false},
        {"pattern file",
         {{QStringLiteral("cType"), QStringLiteral("Pattern")},
          {QStringLiteral("cFileExt"), QStringLiteral(".PRJ")}},
         "Pattern",
         true},
    };
    for (const FileRecordsCase &c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(QStringLiteral("DELETE FROM TBX_File"));
        boxes.boxes.clear();
        addFile(QStringLiteral("F1"), QStringLiteral("S1"), c.file);
        const bool passed = RunUserOperation(
            [&] { ShowFilesOfKindForSheet(QString::fromLatin1(c.kind), QStringLiteral("S1")); });
        EXPECT_EQ(passed, !c.refused);
        EXPECT_EQ(boxes.boxes.size(), c.refused ? 1 : 0);
        // The same question about a sheet without files must pass in every case, which shows that
        // the refusal depends on the sheet as well as the kind.
        EXPECT_TRUE(RunUserOperation(
            [&] { ShowFilesOfKindForSheet(QString::fromLatin1(c.kind), QStringLiteral("S2")); }));
    }
    // The warning of the last case, a pattern file.
    const QStringList lines = boxTexts().value(0).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        lines.at(0).startsWith(SysMgr().Text(151) + QStringLiteral("已存在关联当前板单的打版文件[F1.prj]")))
        << lines.at(0).toStdString();
    EXPECT_EQ(lines.at(1), QStringLiteral("[制单人]：u2"));
    EXPECT_EQ(lines.at(2), QStringLiteral("[制单时间]：2026-03-05 14:07:09"));
}

TEST_P(FileRecordsTest, SheetsWithoutPatternFilesAndTheSheetsPatternFile)
{
    addPatternType();
    insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S1")},
                                             {QStringLiteral("cTempleteMan"), QStringLiteral("u1")}});
    insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S2")}});
    insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S3")},
                                             {QStringLiteral("cTempleteMan"), QStringLiteral("u2")}});
    int sheets = 0;
    // S1 belongs to the user and S2 to no one, which gives 2; S3 belongs to u2 and is not counted.
    ASSERT_TRUE(RunUserOperation([&] { sheets = CountTemplatesWithoutFiles(); }));
    EXPECT_EQ(sheets, 2) << "a sheet without a man counts as the user's own";

    addFile(QStringLiteral("F1"), QStringLiteral("S1"),
            {{QStringLiteral("cType"), QStringLiteral("Pattern")},
             {QStringLiteral("cFileExt"), QStringLiteral(".prj")},
             {QStringLiteral("cFileType_"), QStringLiteral("Pattern")},
             {QStringLiteral("cSort"), QStringLiteral("v2")}});
    // Now both counted sheets have a pattern file. The count does not return 0 then, but ends the
    // operation with a message.
    addFile(QStringLiteral("F2"), QStringLiteral("S2"),
            {{QStringLiteral("cType"), QStringLiteral("Pattern")},
             {QStringLiteral("cFileExt"), QStringLiteral(".prj")}});
    EXPECT_FALSE(RunUserOperation([] { CountTemplatesWithoutFiles(); }));
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(46)});

    SheetPatternFile described;
    ASSERT_TRUE(RunUserOperation([&] { described = DescribeSheetPatternFile(QStringLiteral("S1")); }));
    EXPECT_EQ(described.fileMID, QStringLiteral("F1"));
    const QStringList lines = described.text.split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), SysMgr().Text(147));
    EXPECT_EQ(lines.at(3), QStringLiteral("[进度版本]：v2"));
    // described still holds the values of S1, so empty fields prove that the result for a sheet
    // without a file replaces them.
    ASSERT_TRUE(RunUserOperation([&] { described = DescribeSheetPatternFile(QStringLiteral("S3")); }));
    EXPECT_TRUE(described.fileMID.isEmpty() && described.text.isEmpty());
}

TEST_P(FileRecordsTest, SheetDrawingOfAType)
{
    addFile(QStringLiteral("F1"), QStringLiteral("S1"),
            {{QStringLiteral("cType"), QStringLiteral("Draw")},
             {QStringLiteral("cFileType"), QStringLiteral("Spec")}});
    QString found;
    ASSERT_TRUE(RunUserOperation(
        [&] { found = FindSheetDrawingOfType(QStringLiteral("Spec"), QStringLiteral("S1")); }));
    EXPECT_EQ(found, QStringLiteral("F1"));
    // The sheet does have a drawing, but of another type. The search ends normally with an empty
    // key, not with a refusal.
    ASSERT_TRUE(RunUserOperation(
        [&] { found = FindSheetDrawingOfType(QStringLiteral("WorkUp"), QStringLiteral("S1")); }));
    EXPECT_TRUE(found.isEmpty());
}

TEST_P(FileRecordsTest, WhoMayEditTheMaterialsOfASheet)
{
    struct FileRecordsCase
    {
        const char *name;
        const char *maker;
        const char *auditMan;
        quint32 rights;
        bool allowed;
    };
    // Either 0x8000 or 0x200 opens the sheet of another user, while 0x100 does not. In the last
    // case the user is the maker and holds 0x8000, yet the audit still blocks. That case must stay
    // last, since its message is compared after the loop.
    const FileRecordsCase cases[] = {
        {"own sheet", "U1", "", 0, true},
        {"sheet without maker", "", "", 0, true},
        {"other user's sheet", "u2", "", 0, false},
        {"all sheets right", "u2", "", 0x8000, true},
        {"materials right", "u2", "", 0x200, true},
        {"other rights only", "u2", "", 0x100, false},
        {"audited sheet", "u1", "boss", 0x8000, false},
    };
    for (const FileRecordsCase &c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(QStringLiteral("DELETE FROM JqTemplete"));
        boxes.boxes.clear();
        insertRow(QStringLiteral("JqTemplete"),
                  {{QStringLiteral("MID"), QStringLiteral("S1")},
                   {QStringLiteral("cTempleteNo"), QStringLiteral("T-1")},
                   {QStringLiteral("cMaker"), QString::fromLatin1(c.maker)},
                   {QStringLiteral("cAuditMan"), QString::fromLatin1(c.auditMan)}});
        data().UserRights = c.rights;
        EXPECT_EQ(RunUserOperation([] { CheckSheetMaterialsEditable(QStringLiteral("S1")); }), c.allowed);
        EXPECT_EQ(boxes.boxes.size(), c.allowed ? 0 : 1);
    }
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("面辅料对应的板单[T-1]已锁定审核,无法继续操作")});
    boxes.boxes.clear();
    // An empty key means that no sheet is chosen, which gets a message of its own.
    EXPECT_FALSE(RunUserOperation([] { CheckSheetMaterialsEditable(QString()); }));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("尚未确定对应的板单信息")});
    // The boxes are not cleared before this call, so the one counted next is still that of the
    // empty key.
    EXPECT_FALSE(RunUserOperation([] { CheckSheetMaterialsEditable(QStringLiteral("gone")); }));
    EXPECT_EQ(boxes.boxes.size(), 1) << "a missing sheet stops without a message";
}

QELVO_BACKEND_TESTS(FileRecordsTest);

} // namespace
