#include "FileRowOpener.h"
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "DrawingPrograms.h"
#include "ManualTimerClock.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "StandInProgram.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/DrawingCommandLine.h"
#include "platform/IniFile.h"
#include "platform/SystemSettings.h"
#include "platform/tests/DrawingLaunchChecks.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray Content = QByteArray("stored file \x00\x7f", 14);
const QByteArray Picture = QByteArray("metafile picture");
const QString Address = u"10.0.0.5"_s;
const QString Computer = u"WS-1"_s;

class FileRowOpenerTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data().DBIpAddress = u"db.example"_s;
        data().DBUser = u"brisk"_s;
        data().DBPassWord = u"db pass'1"_s;
        data().cUserPassword = u"user pass"_s;
        texts = DetailFrmTexts::builtIn();
        root = QDir(roots.path()).filePath(u"work"_s);
        QDir().mkpath(root);
        opener = std::make_unique<FileRowOpener>(
            data(), texts, clock, LocalEditTarget::Computer{Address, Computer, {root}, programFolder()});
        desktop = std::make_unique<StandInDesktopOpener>(roots.path());
    }
    void TearDown() override
    {
        opener.reset();
        desktop.reset();
        SysMgr().ExclusionList.clear();
        RecordsTest::TearDown();
    }

    void addFile(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"LID"_s, u"S1"_s},
                        {u"cType"_s, u"Outer"_s},
                        {u"cFileType"_s, u"Other"_s},
                        {u"cFileName"_s, u"a.dxf"_s},
                        {u"cFileExt"_s, u".dxf"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"iFile"_s, Content}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Opens the file as the browser's list holds it.
    bool open(const QString &mid, int selected = 1)
    {
        list.setConnection(&connection());
        EXPECT_TRUE(list.open(u"SELECT MID FROM TBX_File WHERE MID = ?"_s, QVariantList{mid}));
        return RunUserOperation([&] { opener->OpenSelectedFile(list, selected); });
    }
    QString editingFolder() const { return LocalEditTarget::editingFolder(programFolder()); }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString installDrawingProgram()
    {
        return InstallStandIn(QDir(programFolder()).filePath(QLatin1String(DrawingProgramName)));
    }

    QStringList texts;
    ManualTimerClock clock;
    QTemporaryDir roots;
    QString root;
    ClientDataSet list;
    std::unique_ptr<FileRowOpener> opener;
    std::unique_ptr<StandInDesktopOpener> desktop;
};

TEST_P(FileRowOpenerTest, DrawingProgramFilesStartTheirProgramWithTheRecordsValues)
{
    const QString drawing = installDrawingProgram();
    const QString other = InstallStandIn(QDir(programFolder()).filePath(u"marker"_s));
    for (const char *ext : {".plt", ".qof"})
        IniFile(ClientSettingsFile::path(programFolder()))
            .writeString(u"ExePath"_s, QLatin1String(ext), other);
    struct FileRowOpenerCase
    {
        const char *ext;
        QString program;
        int count;
    };
    const FileRowOpenerCase cases[] = {{".qod", drawing, DrawingCommandLine::FullCount},
                                       {".PLT", other, DrawingCommandLine::WithoutProductWordCount},
                                       {".qof", other, DrawingCommandLine::WithoutProductWordCount}};
    for (const FileRowOpenerCase &c : cases) {
        const QString mid = u"{F-%1}"_s.arg(QLatin1String(c.ext + 1));
        addFile(mid, {{u"cFileExt"_s, QLatin1String(c.ext)}, {u"cFileType"_s, u"Spec"_s}});
        ASSERT_TRUE(open(mid)) << c.ext;
        const StartedProgram started = WaitForStart(c.program);
        EXPECT_EQ(started.show, u"maximized"_s) << c.ext;
        ASSERT_EQ(started.arguments.size(), c.count) << c.ext;
        EXPECT_EQ(started.arguments.last() == u"brisk"_s, c.count == DrawingCommandLine::FullCount) << c.ext;
        EXPECT_FALSE(started.arguments.join(u' ').contains(u"pass"_s)) << c.ext;
        DrawingLaunch expected;
        expected.fileMid = mid;
        expected.drawingKind = u"Spec"_s;
        expected.sheetMid = u"S1"_s;
        expected.databaseName = u"Brisk"_s;
        expected.databaseServer = u"db.example"_s;
        expected.databaseUser = u"brisk"_s;
        expected.databasePassword = u"db pass'1"_s;
        expected.user = u"User One"_s;
        expected.userPassword = u"user pass"_s;
        expected.productWord = c.count == DrawingCommandLine::FullCount;
        const std::optional<DrawingLaunch> read =
            DrawingCommandLine::redeem(started.arguments, SystemSettings().sharedKeyText());
        ASSERT_TRUE(read) << c.ext;
        ExpectSameLaunch(*read, expected);
    }
    EXPECT_FALSE(QDir(editingFolder()).exists()) << "nothing is written for the drawing programs";
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_P(FileRowOpenerTest, RefusalsStartNothing)
{
    const QString drawing = installDrawingProgram();
    addFile(u"{MINE}"_s, {{u"cFileExt"_s, u".qod"_s}});
    addFile(u"{LOCKED}"_s, {{u"cFileExt"_s, u".qod"_s}, {u"cAuditMan"_s, u"u2"_s}});
    addFile(u"{THEIRS}"_s, {{u"cFileExt"_s, u".qod"_s}, {u"cMaker"_s, u"u2"_s}});
    struct FileRowOpenerCase
    {
        const char *what;
        QString mid;
        int selected;
        QString text;
    };
    const FileRowOpenerCase cases[] = {
        {"two rows selected", u"{MINE}"_s, 2, u"该操作只能针对一条记录"_s},
        {"audit-locked", u"{LOCKED}"_s, 1, u"所选记录已锁定审核"_s},
        {"another user's file", u"{THEIRS}"_s, 1, u"您不能操作他人所属的记录"_s},
        {"a row gone since the list was read", u"{GONE}"_s, 1, u"无可操作记录"_s},
    };
    for (const FileRowOpenerCase &c : cases) {
        const qsizetype shown = boxTexts().size();
        EXPECT_FALSE(open(c.mid, c.selected)) << c.what;
        ASSERT_EQ(boxTexts().size(), shown + 1) << c.what;
        EXPECT_EQ(boxTexts().last(), c.text) << c.what;
    }
    list.setConnection(&connection());
    ASSERT_TRUE(list.open(u"SELECT MID FROM TBX_File WHERE MID = '{MINE}'"_s));
    connection().execute(u"DELETE FROM TBX_File WHERE MID = '{MINE}'"_s);
    EXPECT_FALSE(RunUserOperation([&] { opener->OpenSelectedFile(list, 1); }));
    EXPECT_EQ(boxTexts().last(), u"源记录已被删除或不存在，无法操作，请及时刷新"_s);
    EXPECT_FALSE(StartedWithin(drawing, 200));
}

TEST_P(FileRowOpenerTest, AThirdUsersChangeIsToldBeforeTheStartAndAMissingProgramStopsIt)
{
    addFile(u"{F1}"_s,
            {{u"cFileExt"_s, u".qod"_s}, {u"cModifyMan"_s, u"u3"_s}, {u"tModifyDate"_s, u"2026-01-02"_s}});
    QStringList told;
    const auto answerPrompt = [&told] {
        AnswerNextDialog([&told](QWidget *prompt) {
            told << prompt->findChild<QLabel *>(u"cxLabel1"_s)->text();
            prompt->close();
        });
    };
    answerPrompt();
    EXPECT_FALSE(open(u"{F1}"_s));
    EXPECT_EQ(boxTexts().last(), SysMgr().Text(177)) << "no drawing program in the program folder";

    const QString drawing = installDrawingProgram();
    answerPrompt();
    EXPECT_TRUE(open(u"{F1}"_s));
    EXPECT_EQ(told, QStringList(2, u"所选文件已被他人修改"_s));
    EXPECT_EQ(WaitForStart(drawing).arguments.value(0), u"{F1}"_s);
}

TEST_P(FileRowOpenerTest, LocalEditingWritesIntoTheStoredFolderOnlyWhenItIsSafeAndHere)
{
    const QString under = QDir(root).filePath(u"styles"_s);
    struct FileRowOpenerCase
    {
        const char *what;
        QString folder;
        QString address;
        QString computer;
        QString name;
        QString expected; // empty: nothing is written
    };
    const FileRowOpenerCase cases[] = {
        {"this computer, a watched folder", under, Address, Computer.toLower(), u"a.dxf"_s,
         under + u"/a.dxf"_s},
        {"no origin stored", under, QString(), QString(), u"b.dxf"_s, under + u"/b.dxf"_s},
        {"another computer", under, Address, u"WS-2"_s, u"c.dxf"_s, editingFolder() + u"c.dxf"_s},
        {"another address", under, u"10.0.0.6"_s, Computer, u"d.dxf"_s, editingFolder() + u"d.dxf"_s},
        {"a folder outside the watched roots", roots.path() + u"/elsewhere"_s, Address, Computer, u"e.dxf"_s,
         editingFolder() + u"e.dxf"_s},
        {"a folder with ..", root + u"/styles/../../elsewhere"_s, Address, Computer, u"f.dxf"_s,
         editingFolder() + u"f.dxf"_s},
        {"a Windows drive", u"D:\\styles\\"_s, Address, Computer, u"g.dxf"_s, editingFolder() + u"g.dxf"_s},
        {"a name climbing up", under, Address, Computer, u"../x"_s, QString()},
        {"a name with a folder", under, Address, Computer, u"a/b"_s, QString()},
        {"a name with a backslash", under, Address, Computer, u"a\\b"_s, QString()},
        {"no name", under, Address, Computer, QString(), QString()},
    };
    int number = 0;
    for (const FileRowOpenerCase &c : cases) {
        const QString mid = u"{L%1}"_s.arg(++number);
        addFile(mid, {{u"cFilePath"_s, c.folder},
                      {u"cIP"_s, c.address},
                      {u"cComputerName"_s, c.computer},
                      {u"cFileName"_s, c.name}});
        const qsizetype shown = boxTexts().size();
        EXPECT_EQ(open(mid), !c.expected.isEmpty()) << c.what;
        if (c.expected.isEmpty()) {
            EXPECT_EQ(boxTexts().value(shown), u"文件出错，无法编辑！"_s) << c.what;
            continue;
        }
        EXPECT_EQ(contentOf(c.expected), Content) << c.what;
        EXPECT_EQ(WaitForStart(desktop->opener()).arguments, QStringList{c.expected}) << c.what;
    }
    EXPECT_FALSE(QFile::exists(QDir(root).filePath(u"x"_s)));
    EXPECT_FALSE(QFile::exists(QDir(under).filePath(u"a/b"_s)));
    EXPECT_TRUE(QDir(roots.path() + u"/elsewhere"_s).isEmpty());
}

TEST_P(FileRowOpenerTest, PatternFilesBringTheirPictureAndEmptyFilesAreNotWritten)
{
    const QString folder = editingFolder();
    QDir().mkpath(folder);
    {
        QFile old(folder + u"Old.emf"_s);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    addFile(u"{P1}"_s,
            {{u"cFileName"_s, u"Shirt.PRJ"_s}, {u"cFileExt"_s, u".prj"_s}, {u"iImage"_s, Picture}});
    addFile(u"{P2}"_s, {{u"cFileName"_s, u"Old.prj"_s}, {u"cFileExt"_s, u".prj"_s}});
    addFile(u"{P3}"_s, {{u"cFileName"_s, u"Empty.dxf"_s}, {u"iFile"_s, QVariant()}});
    ASSERT_TRUE(open(u"{P1}"_s));
    EXPECT_EQ(contentOf(folder + u"Shirt.PRJ"_s), Content);
    EXPECT_EQ(contentOf(folder + u"Shirt.emf"_s), Picture) << "the picture beside, the case of the name kept";
    ASSERT_TRUE(open(u"{P2}"_s));
    EXPECT_EQ(contentOf(folder + u"Old.prj"_s), Content);
    EXPECT_FALSE(QFile::exists(folder + u"Old.emf"_s)) << "a picture the row has not is taken away";
    EXPECT_FALSE(open(u"{P3}"_s));
    EXPECT_EQ(boxTexts().last(), SysMgr().Text(33));
    EXPECT_FALSE(QFile::exists(folder + u"Empty.dxf"_s));
}

TEST_P(FileRowOpenerTest, TheFolderIsExcludedWhileWrittenAndThreeSecondsOnTheWindowsClock)
{
    QStringList keptFromDeletion;
    Neighbours().keepPendingDelete = [&](const QString &path) {
        keptFromDeletion << path;
        EXPECT_TRUE(SysMgr().IsExcludedPath(editingFolder())) << "excluded before anything is written";
    };
    QStringList opened;
    opener->fileOpened = [&](const QString &file, const QString &sheet) { opened << file << sheet; };
    addFile(u"{X1}"_s);
    ASSERT_TRUE(open(u"{X1}"_s));
    Neighbours().keepPendingDelete = [](const QString &) {};
    EXPECT_EQ(keptFromDeletion, QStringList{editingFolder() + u"a.dxf"_s});
    EXPECT_EQ(opened, (QStringList{u"{X1}"_s, u"S1"_s}));
    EXPECT_TRUE(SysMgr().IsExcludedPath(editingFolder()));
    clock.advance(FileRowOpener::ExclusionMilliseconds - 1);
    EXPECT_TRUE(SysMgr().IsExcludedPath(editingFolder()));
    clock.advance(1);
    EXPECT_FALSE(SysMgr().IsExcludedPath(editingFolder()));
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

QELVO_BACKEND_TESTS(FileRowOpenerTest);

} // namespace
