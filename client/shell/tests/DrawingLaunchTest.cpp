#include "DrawingPrograms.h"
#include "InputTextDialog.h"
#include "NeighbourWindows.h"
#include "NewFileOfType.h"
#include "RecordsTest.h"
#include "SheetDrawings.h"
#include "SilentStop.h"
#include "StandInProgram.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/DrawingCommandLine.h"
#include "platform/IniFile.h"
#include "platform/SystemSettings.h"
#include "platform/ado/Connection.h"
#include "platform/tests/DrawingLaunchChecks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QByteArray StylePicture = QByteArray("style picture \x00\x01", 16);
const QByteArray StyleThumbnail = QByteArray("thumb");

class DrawingLaunchTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data().DBIpAddress = QStringLiteral("db.example");
        data().DBUser = QStringLiteral("brisk");
        data().DBPassWord = QStringLiteral("db pass'1");
        data().cUserPassword = QStringLiteral("user pass");
        insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S1")},
                                                 {QStringLiteral("cTempleteNo"), QStringLiteral("T-01")},
                                                 {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-9")}});
    }

    QString installDrawingProgram()
    {
        return InstallStandIn(QDir(programFolder()).filePath(QLatin1String(DrawingProgramName)));
    }
    void setExePath(const QString &ext, const QString &program)
    {
        IniFile(ClientSettingsFile::path(programFolder()))
            .writeString(QStringLiteral("ExePath"), ext, program);
    }
    void addStylePicture()
    {
        insertRow(QStringLiteral("JqBasicStyle"), {{QStringLiteral("MID"), QStringLiteral("B1")},
                                                   {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-9")}});
        insertRow(QStringLiteral("jqerppictur.JqPicture"),
                  {{QStringLiteral("MID"), QStringLiteral("P0")},
                   {QStringLiteral("LID"), QStringLiteral("B1")},
                   {QStringLiteral("cFileType"), QStringLiteral("Other")},
                   {QStringLiteral("iPicture"), QByteArray("other")}});
        insertRow(QStringLiteral("jqerppictur.JqPicture"),
                  {{QStringLiteral("MID"), QStringLiteral("P1")},
                   {QStringLiteral("LID"), QStringLiteral("B1")},
                   {QStringLiteral("cFileType"), QStringLiteral("Plate")},
                   {QStringLiteral("iPicture"), StylePicture},
                   {QStringLiteral("iMinPicture"), StyleThumbnail}});
    }
    void addDrawing(const QString &mid, const QString &kind, const QVariantMap &extra = {})
    {
        QVariantMap row = {{QStringLiteral("MID"), mid},
                           {QStringLiteral("LID"), QStringLiteral("S1")},
                           {QStringLiteral("cType"), QStringLiteral("Draw")},
                           {QStringLiteral("cFileType"), kind},
                           {QStringLiteral("cFileName"), mid}};
        row.insert(extra);
        insertRow(QStringLiteral("TBX_File"), row);
    }

    QVariant fileValue(const QString &mid, const QString &column)
    {
        return value(QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(column), {mid});
    }
    QString drawingOf(const QString &kind)
    {
        return value(QStringLiteral(
                         "SELECT MID FROM TBX_File WHERE LID = 'S1' AND cType = 'Draw' AND cFileType = ?"),
                     {kind})
            .toString();
    }
    // The drawing program's reading of the command line, the passwords redeemed.
    static DrawingLaunch redeemed(const StartedProgram &started)
    {
        const std::optional<DrawingLaunch> launch =
            DrawingCommandLine::redeem(started.arguments, SystemSettings().sharedKeyText());
        EXPECT_TRUE(launch.has_value());
        return launch.value_or(DrawingLaunch());
    }
};

TEST_P(DrawingLaunchTest, ProgramOfAnExtension)
{
    const QString other = InstallStandIn(QDir(programFolder()).filePath(QStringLiteral("pattern-tool")));
    setExePath(QStringLiteral(".prj"), other);
    setExePath(QStringLiteral(".qod"), other);
    setExePath(QStringLiteral(".dxf"), QDir(programFolder()).filePath(QStringLiteral("missing")));

    QString program;
    EXPECT_FALSE(RunUserOperation([&] { program = GetProgramForExt(QStringLiteral(".QOD")); }))
        << "the drawing program is looked for in the client's folder only";
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(177)});

    const QString drawing = installDrawingProgram();
    struct DrawingLaunchCase
    {
        const char *ext;
        QString program;
    };
    const DrawingLaunchCase cases[] = {
        {".qod", drawing}, {".QoD", drawing}, {".prj", other}, {".PRJ", other}};
    for (const DrawingLaunchCase &c : cases) {
        SCOPED_TRACE(c.ext);
        ASSERT_TRUE(RunUserOperation([&] { program = GetProgramForExt(QLatin1String(c.ext)); }));
        EXPECT_EQ(program, c.program);
    }

    for (const char *ext : {".dxf", ".xyz"}) {
        SCOPED_TRACE(ext);
        QString hint;
        AnswerNextDialog(
            [&](QWidget *dialog) {
                hint = dialog->findChild<QLabel *>(QStringLiteral("lblHintInfo"))->text();
                static_cast<QDialog *>(dialog)->reject();
            },
            "THintFrm");
        EXPECT_FALSE(RunUserOperation([&] { GetProgramForExt(QLatin1String(ext)); }));
        EXPECT_EQ(hint, QStringLiteral(
                            "未指定打开%1文件的程序,无法继续操作\r\n请马上在线QQ咨询 或  自行设置关联程序")
                            .arg(QLatin1String(ext)));
    }
}

TEST_P(DrawingLaunchTest, StartOnAnExistingDrawing)
{
    const QString program = installDrawingProgram();
    ASSERT_TRUE(RunUserOperation(
        [] { StartDrawingProgram(QStringLiteral("WorkUp"), QStringLiteral("{F1}"), QStringLiteral("S1")); }));
    const StartedProgram started = WaitForStart(program);
    EXPECT_EQ(started.show, QStringLiteral("maximized"));
    ASSERT_EQ(started.arguments.size(), DrawingCommandLine::FullCount);
    for (const QString &argument : started.arguments)
        EXPECT_FALSE(argument.contains(u' ')) << argument.toStdString();
    EXPECT_FALSE(started.arguments.join(u' ').contains(QStringLiteral("pass")));
    DrawingLaunch expected;
    expected.fileMid = QStringLiteral("{F1}");
    expected.drawingKind = QStringLiteral("WorkUp");
    expected.sheetMid = QStringLiteral("S1");
    expected.databaseName = QStringLiteral("Brisk");
    expected.databaseServer = QStringLiteral("db.example");
    expected.databaseUser = QStringLiteral("brisk");
    expected.databasePassword = QStringLiteral("db pass'1");
    expected.user = QStringLiteral("User One");
    expected.userPassword = QStringLiteral("user pass");
    ExpectSameLaunch(redeemed(started), expected);
}

TEST_P(DrawingLaunchTest, CreateSheetDrawingReplacesAnExistingOneOnYes)
{
    const QString program = installDrawingProgram();
    addStylePicture();
    addDrawing(QStringLiteral("OLD"), QStringLiteral("Spec"),
               {{QStringLiteral("iFile"), QByteArray("old drawing")}});
    QStringList asked;
    bool answer = false;
    Neighbours().askYesCancel = [&](const QString &text) {
        asked << text;
        return answer;
    };

    EXPECT_TRUE(RunUserOperation([] { CreateSheetDrawing(QStringLiteral("Spec"), QStringLiteral("S1")); }));
    EXPECT_EQ(asked, QStringList{QStringLiteral("\r\n所选板单已存在对应的") + SysMgr().Text(70) +
                                 QStringLiteral(",继续操作将覆盖原有文件,是否继续操作?")});
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 1) << "Cancel keeps the drawing";
    EXPECT_FALSE(StartedWithin(program, 200));

    answer = true;
    ASSERT_TRUE(RunUserOperation([] { CreateSheetDrawing(QStringLiteral("Spec"), QStringLiteral("S1")); }));
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave"), QStringLiteral("MID = 'OLD' AND iFile IS NOT NULL")),
              1);
    const QString key = drawingOf(QStringLiteral("Spec"));
    ASSERT_NE(key, QStringLiteral("OLD"));
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 1);
    EXPECT_EQ(fileValue(key, QStringLiteral("cFileName")).toString(),
              SysMgr().Text(70) + QStringLiteral("_T-01"));
    EXPECT_EQ(
        count(QStringLiteral("TBX_File"),
              QStringLiteral("MID = ? AND cTempletNo = 'T-01' AND cStyleNo = 'ST-9' AND cMaker = 'u1' AND "
                             "cModifyMan = 'u1' AND cFileExt = '.qod' AND tMakeDate IS NOT NULL AND "
                             "tModifyDate IS NOT NULL AND iFile IS NULL AND "
                             "cBranchCode = '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'"),
              {key}),
        1);
    EXPECT_EQ(fileValue(key, QStringLiteral("iImage")).toByteArray(), StylePicture);
    EXPECT_EQ(fileValue(key, QStringLiteral("iMinPicture")).toByteArray(), StyleThumbnail);
    const DrawingLaunch launch = redeemed(WaitForStart(program));
    EXPECT_EQ(launch.fileMid, key);
    EXPECT_EQ(launch.drawingKind, QStringLiteral("Spec"));
}

TEST_P(DrawingLaunchTest, CreateSheetDrawingRefusesAMissingSheetAndNeedsNoStylePicture)
{
    const QString program = installDrawingProgram();
    EXPECT_FALSE(
        RunUserOperation([] { CreateSheetDrawing(QStringLiteral("WorkUp"), QStringLiteral("GONE")); }));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("所选板单已被删除或不存在,无法继续操作")});
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 0);

    ASSERT_TRUE(RunUserOperation([] { CreateSheetDrawing(QStringLiteral("WorkUp"), QStringLiteral("S1")); }));
    const QString key = drawingOf(QStringLiteral("WorkUp"));
    EXPECT_TRUE(fileValue(key, QStringLiteral("iImage")).isNull());
    EXPECT_TRUE(fileValue(key, QStringLiteral("iMinPicture")).isNull());
    EXPECT_EQ(boxTexts().size(), 1) << "nothing reported for the missing style picture";
    EXPECT_EQ(redeemed(WaitForStart(program)).fileMid, key);
}

TEST_P(DrawingLaunchTest, DrawingFromTheOtherKind)
{
    const QString program = installDrawingProgram();
    addStylePicture();
    addDrawing(QStringLiteral("SPEC"), QStringLiteral("Spec"),
               {{QStringLiteral("iFile"), QByteArray("spec content")},
                {QStringLiteral("iImage"), QByteArray("spec image")},
                {QStringLiteral("iMinPicture"), QByteArray("spec thumb")}});

    ASSERT_TRUE(
        RunUserOperation([] { OpenOrCreateDrawingFile(QStringLiteral("S1"), QStringLiteral("WorkUp")); }));
    const QString workUp = drawingOf(QStringLiteral("WorkUp"));
    EXPECT_EQ(fileValue(workUp, QStringLiteral("iFile")).toByteArray(), QByteArray("spec content"));
    EXPECT_EQ(fileValue(workUp, QStringLiteral("iImage")).toByteArray(), QByteArray("spec image"));
    EXPECT_EQ(fileValue(workUp, QStringLiteral("iMinPicture")).toByteArray(), QByteArray("spec thumb"));
    EXPECT_EQ(fileValue(workUp, QStringLiteral("cFileName")).toString(),
              SysMgr().Text(71) + QStringLiteral("_T-01"));
    EXPECT_EQ(redeemed(WaitForStart(program)).drawingKind, QStringLiteral("WorkUp"));

    EXPECT_FALSE(RunUserOperation([] {
        OpenOrCreateDrawingFile(QStringLiteral("S1"), QStringLiteral("WorkUp"));
    })) << "a sheet that has the kind already is refused";
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 2);

    connection().execute(QStringLiteral("DELETE FROM TBX_File"));
    ASSERT_TRUE(
        RunUserOperation([] { OpenOrCreateDrawingFile(QStringLiteral("S1"), QStringLiteral("Spec")); }));
    const QString spec = drawingOf(QStringLiteral("Spec"));
    EXPECT_TRUE(fileValue(spec, QStringLiteral("iFile")).isNull());
    EXPECT_EQ(fileValue(spec, QStringLiteral("iImage")).toByteArray(), StylePicture);
    EXPECT_TRUE(fileValue(spec, QStringLiteral("iMinPicture")).isNull());
    WaitForStart(program);

    EXPECT_FALSE(
        RunUserOperation([] { OpenOrCreateDrawingFile(QStringLiteral("GONE"), QStringLiteral("Spec")); }));
    EXPECT_EQ(boxTexts().last(), QStringLiteral("当前文件关联的板单已被删除或不存在,无法继续操作"));
}

TEST_P(DrawingLaunchTest, NewDrawingsOfANewSheet)
{
    const QString program = installDrawingProgram();
    QTemporaryDir folder;
    const QString sizeFile = folder.filePath(QStringLiteral("sizes.xlsx"));
    {
        QFile file(sizeFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
    }
    QString caption;
    Neighbours().chooseNewDrawingSheet = [&](const QString &title, NewDrawingSheetChoice &choice) {
        caption = title;
        choice.spec = true;
        choice.workUp = true;
        choice.sheetNo = QStringLiteral("T-02");
        choice.styleNo = QStringLiteral("ST-9");
        choice.followUpMan = QStringLiteral("u3");
        choice.category = QStringLiteral("shirts");
        choice.series = QStringLiteral("summer");
        choice.sizes = QStringLiteral("S|M|L");
        choice.standardSize = QStringLiteral("M");
        choice.progressVersion = QStringLiteral("v1");
        choice.sizeFile = sizeFile;
        return true;
    };
    QStringList asked;
    Neighbours().askYesCancel = [&](const QString &text) {
        asked << text;
        return true;
    };
    QTemporaryDir bin;
    const StandInDesktopOpener desktop(bin.path());
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".QOD")); }));
    EXPECT_EQ(WaitForStart(desktop.opener()).arguments, QStringList{sizeFile})
        << "the size file opened on Yes";
    EXPECT_EQ(caption, QStringLiteral("新增工艺图形文件"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("\r\n新增板单同时上传了尺寸信息附件,是否打开？")});
    const QString sheet =
        value(QStringLiteral("SELECT MID FROM JqTemplete WHERE cTempleteNo = 'T-02'")).toString();
    EXPECT_EQ(
        count(QStringLiteral("JqTemplete"),
              QStringLiteral("MID = ? AND cMaker = 'u3' AND cModifyMan = 'u3' AND cCompStyleNo = 'ST-9' AND "
                             "cStyleType = 'shirts' AND cStyleSeries = 'summer' AND cSize = 'S|M|L' AND "
                             "cStandardSize = 'M' AND cTempleteType = 'v1' AND iAddType = 0 AND "
                             "tMakeDate IS NOT NULL"),
              {sheet}),
        1);
    EXPECT_EQ(count(QStringLiteral("JqStyleSize"),
                    QStringLiteral(
                        "LID = ? AND ((cSize = 'S' AND iSerialNo = 1) OR (cSize = 'M' AND iSerialNo = 2) OR "
                        "(cSize = 'L' AND iSerialNo = 3))"),
                    {sheet}),
              3);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqFileStorage"),
                    QStringLiteral(
                        "LID = ? AND FileName = '板单尺寸信息附件' AND FileType = '.xlsx' AND "
                        "FileUser = 'u1' AND cModifyMan = 'u1' AND FileSize = 2 AND FileDate IS NOT NULL"),
                    {sheet}),
              1);
    EXPECT_EQ(value(QStringLiteral("SELECT Files FROM jqerppictur.JqFileStorage WHERE LID = ?"), {sheet})
                  .toByteArray(),
              QByteArray(3000, 'x'));
    EXPECT_EQ(count(QStringLiteral("TBX_File"), QStringLiteral("LID = ? AND cType = 'Draw'"), {sheet}), 2);
    const DrawingLaunch launch = redeemed(WaitForStart(program));
    EXPECT_EQ(launch.drawingKind, QStringLiteral("WorkUp")) << "opened once, on the work-up drawing";
    EXPECT_EQ(launch.sheetMid, sheet);
    EXPECT_EQ(
        value(QStringLiteral("SELECT cFileType FROM TBX_File WHERE MID = ?"), {launch.fileMid}).toString(),
        QStringLiteral("WorkUp"));
}

TEST_P(DrawingLaunchTest, NewDrawingsOfAnExistingSheet)
{
    const QString program = installDrawingProgram();
    addDrawing(QStringLiteral("SPEC"), QStringLiteral("Spec"));
    addDrawing(QStringLiteral("WORK"), QStringLiteral("WorkUp"));
    struct DrawingLaunchCase
    {
        const char *name;
        bool spec, workUp;
        QList<bool> answers;
        int asked;
        const char *startedKind; // nullptr: not started
        int drawings;            // "Draw" rows of the sheet afterwards
    };
    const DrawingLaunchCase cases[] = {
        {"no kind ticked", false, false, {}, 0, nullptr, 2},
        {"spec declined, work-up replaced", true, true, {false, true}, 2, "WorkUp", 2},
        {"spec replaced, work-up declined", true, true, {true, false}, 2, "Spec", 2},
        {"spec declined only", true, false, {false}, 1, nullptr, 2},
    };
    for (const DrawingLaunchCase &c : cases) {
        SCOPED_TRACE(c.name);
        Neighbours().chooseNewDrawingSheet = [&](const QString &, NewDrawingSheetChoice &choice) {
            choice.spec = c.spec;
            choice.workUp = c.workUp;
            choice.existingSheet = true;
            choice.sheetKey = QStringLiteral("S1");
            choice.sheetNo = QStringLiteral("T-01");
            choice.styleNo = QStringLiteral("ST-9");
            return true;
        };
        QList<bool> answers = c.answers;
        int asked = 0;
        Neighbours().askYesCancel = [&](const QString &) {
            ++asked;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".qod")); }));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(count(QStringLiteral("TBX_File"), QStringLiteral("LID = 'S1' AND cType = 'Draw'")),
                  c.drawings);
        if (c.startedKind)
            EXPECT_EQ(redeemed(WaitForStart(program)).drawingKind, QLatin1String(c.startedKind));
        else
            EXPECT_FALSE(StartedWithin(program, 200));
    }
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 2);
    EXPECT_EQ(count(QStringLiteral("JqTemplete")), 1);

    Neighbours().chooseNewDrawingSheet = [](const QString &, NewDrawingSheetChoice &) { return false; };
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".qod")); }));
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 2) << "cancelled dialog";
}

TEST_P(DrawingLaunchTest, NewBagDesignFile)
{
    const QString program = InstallStandIn(QDir(programFolder()).filePath(QStringLiteral("totecraft")));
    setExePath(QStringLiteral(".qof"), program);
    Neighbours().pendingSheetContext = [] {
        return PendingSheetContext{true, QStringLiteral("ST-9"), QStringLiteral("T-01"),
                                   QStringLiteral("S1")};
    };
    auto typeName = [](const QString &name, bool ok) {
        QTimer::singleShot(0, [name, ok] {
            auto *dialog = qobject_cast<InputTextDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->edit()->setText(name);
            (ok ? dialog->okButton() : dialog->cancelButton())->click();
        });
    };
    typeName(QStringLiteral("bag 1"), false);
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".qof")); }));
    typeName(QStringLiteral("   "), true);
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".QOF")); }));
    EXPECT_EQ(boxTexts(), (QStringList{SysMgr().Text(19), SysMgr().Text(19)}));
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 0);

    typeName(QStringLiteral(" tote "), true);
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".qof")); }));
    const QString key = value(QStringLiteral("SELECT MID FROM TBX_File")).toString();
    EXPECT_EQ(count(QStringLiteral("TBX_File"),
                    QStringLiteral("cFileName = 'tote.qof' AND cType = 'Totecraft' AND cFileExt = '.qof' AND "
                                   "cMaker = 'u1' AND cModifyMan = 'u1' AND tLastAccessTime IS NOT NULL AND "
                                   "cStyleNo = 'ST-9' AND cTempletNo = 'T-01' AND LID = 'S1'")),
              1);
    const StartedProgram started = WaitForStart(program);
    ASSERT_EQ(started.arguments.size(), DrawingCommandLine::ShortCount);
    EXPECT_EQ(started.arguments.first(), key);
    EXPECT_EQ(redeemed(started).userPassword, QStringLiteral("user pass"));
}

TEST_P(DrawingLaunchTest, OtherExtensionsAndMarkerPrograms)
{
    const QString tool = InstallStandIn(QDir(programFolder()).filePath(QStringLiteral("tool")));
    setExePath(QStringLiteral(".dxf"), tool);
    setExePath(QStringLiteral(".pla"), tool);
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".DXF")); }));
    const StartedProgram started = WaitForStart(tool);
    EXPECT_TRUE(started.arguments.isEmpty());
    EXPECT_TRUE(started.show.isEmpty()) << "a normal window";

    QString downloadCaption;
    Neighbours().downloadPatternFiles = [&](const QString &caption) { downloadCaption = caption; };
    ASSERT_TRUE(RunUserOperation([] { CreateAndOpenFileOfType(QStringLiteral(".pla")); }));
    EXPECT_EQ(downloadCaption, SysMgr().Text(5));
    EXPECT_FALSE(StartedWithin(tool, 100));

    QStringList lines;
    Neighbours().chooseMarkerProgram = [&](const QString &title, const QStringList &given) {
        lines = QStringList{title} + given;
    };
    EXPECT_FALSE(RunUserOperation([] { OpenMarkerProgram(QStringLiteral("m")); }));
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral("Brisk设置中尚未启用或尚未设置排料文件类型，无法继续打开排料程序")});

    auto addType = [&](const QString &mid, const QString &ext, const QString &fileType, const QString &user) {
        insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), mid},
                                                  {QStringLiteral("iType"), 0},
                                                  {QStringLiteral("cName"), ext},
                                                  {QStringLiteral("cFileType"), fileType}});
        insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), mid + QStringLiteral("-on")},
                                                  {QStringLiteral("iType"), 4},
                                                  {QStringLiteral("LID"), mid},
                                                  {QStringLiteral("cLogUser"), user}});
    };
    addType(QStringLiteral("T1"), QStringLiteral(".mrk"), QStringLiteral("Layout"),
            QStringLiteral("User One"));
    addType(QStringLiteral("T2"), QStringLiteral(".prj"), QStringLiteral("Pattern"),
            QStringLiteral("User One"));
    addType(QStringLiteral("T3"), QStringLiteral(".lay"), QStringLiteral("Layout"), QStringLiteral("Other"));
    setExePath(QStringLiteral(".mrk"), tool);
    ASSERT_TRUE(RunUserOperation([] { OpenMarkerProgram(QStringLiteral("m")); }));
    EXPECT_TRUE(WaitForStart(tool).arguments.isEmpty());
    EXPECT_TRUE(lines.isEmpty());

    addType(QStringLiteral("T4"), QStringLiteral(".amk"), QStringLiteral("Layout"),
            QStringLiteral("User One"));
    ASSERT_TRUE(RunUserOperation([] { OpenMarkerProgram(QStringLiteral("m")); }));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("m"), SysMgr().Text(67) + QStringLiteral("(.amk)="),
                                  SysMgr().Text(67) + QStringLiteral("(.mrk)=") + tool}));
    EXPECT_FALSE(StartedWithin(tool, 100));
}

QELVO_BACKEND_TESTS(DrawingLaunchTest);

} // namespace
