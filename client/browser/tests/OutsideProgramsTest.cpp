#include "FileRoutines.h"
#include "InformationPrompt.h"
#include "MarkerFileTypes.h"
#include "NeighbourWindows.h"
#include "OutsideProgramCommands.h"
#include "RecordingProgram.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TInformationFrm.h"
#include "TSysMgr.h"
#include "platform/DrawingCommandLine.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/ReportCommandLine.h"
#include "platform/SystemSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The lookup ignores case, several extensions may share one type, and an unknown or empty
// extension gives an empty type.
TEST(MarkerFileTypeTest, PatternExtensionsGiveTheirMarkerType)
{
    const std::pair<const char *, const char *> cases[] = {
        {".prj", "pla"}, {".PTN", "mkr"}, {".pai", "mrk"}, {".Plt", "mrl"}, {".mdl", "mark"},
        {".sps", "sff"}, {".SPD", "sff"}, {".pie", "sff"}, {".dxf", ""},    {"", ""}};
    for (const auto &[pattern, type] : cases) {
        const MarkerFileType marker = MarkerFileType::of(QLatin1String(pattern));
        EXPECT_EQ(marker.type, QLatin1String(type)) << pattern;
        // The dot is added only to a known type: "pla" becomes ".pla", while for ".dxf" the
        // extension stays empty and is not a lone dot.
        EXPECT_EQ(marker.extension, *type ? u"."_s + QLatin1String(type) : QString()) << pattern;
    }
}

class OutsideProgramsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Keeps its trailing slash, so that file names can be appended directly; the message texts
        // show it without the slash, hence chopped(1) below.
        folder = QDir(work.path()).filePath(u"patterns/"_s);
        QDir().mkpath(folder);
        workFolder = folder;
        // The context points to workFolder and the lists, so a test can change the folder after
        // this and the commands will use the new one.
        commands = std::make_unique<OutsideProgramCommands>(
            data(), QStringList{}, OutsideProgramCommands::Context{&workFolder, {&last, &since}, {}});
    }
    void TearDown() override
    {
        // Destroyed first, because the commands work on data() of the base fixture.
        commands.reset();
        // The list belongs to the shared SysMgr(), so a folder left in it would still be excluded
        // in the next test.
        SysMgr().ExclusionList.clear();
        RecordsTest::TearDown();
    }
    // Two rows are needed: the .pla type itself, and the entry of the logged-in user that refers
    // to it through LID.
    void enableMarkerProgram()
    {
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{PLA}"_s}, {u"iType"_s, 0}, {u"cName"_s, u".pla"_s}});
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{PLA-U1}"_s},
                                     {u"iType"_s, 4},
                                     {u"cLogUser"_s, u"User One"_s},
                                     {u"LID"_s, u"{PLA}"_s}});
    }
    // The defaults meet the conditions of the marker command: a confirmed pattern file with
    // content and a progress version. A test spoils or adds single fields through extra.
    void addFile(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{
            {u"MID"_s, mid},           {u"cFileName"_s, mid + u".prj"_s},  {u"cFileExt"_s, u".prj"_s},
            {u"cType"_s, u"Outer"_s},  {u"cFileType_"_s, u"Pattern"_s},    {u"cConfirmState"_s, u"1"_s},
            {u"cSort"_s, u"基本版"_s}, {u"iFile"_s, QByteArray("pattern")}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Runs the marker command; the information box's text, when one is expected.
    QString markerFrom(const QStringList &keys, bool informs = true)
    {
        // Shared with the handler, so the text stays valid for as long as either side needs it.
        auto shown = std::make_shared<QString>();
        // Without an expected information box no handler is armed, as it would be left waiting for
        // some later dialog.
        if (informs)
            AnswerNextDialog([shown](QWidget *dialog) {
                *shown = static_cast<TInformationFrm *>(dialog)->Text();
                static_cast<QDialog *>(dialog)->accept();
            });
        // The result is not checked here, since callers use this for runs that write files as well
        // as for refused ones.
        RunUserOperation([&] { commands->MakeMarkerFromFiles(keys, u".prj"_s, u".pla"_s); });
        return *shown;
    }

    QTemporaryDir work;
    QString folder;
    QString workFolder;
    // Starts with an old key, so a test can see that a download replaces the list and does not add
    // to it.
    QStringList last{u"old"_s};
    QStringList since;
    std::unique_ptr<OutsideProgramCommands> commands;
};

// A mixed selection is not refused as a whole: files that meet the conditions are written, and the
// rest are listed with the reasons.
TEST_P(OutsideProgramsTest, TheMarkerCommandWritesTheQualifyingFilesAndListsTheOthers)
{
    enableMarkerProgram();
    addFile(u"A"_s);
    // Not confirmed, so this is the one file of the three that is left out.
    addFile(u"B"_s, {{u"cConfirmState"_s, u"0"_s}});
    // A grading file qualifies like a pattern file, and its picture must be written beside it.
    addFile(u"C"_s, {{u"cFileType_"_s, u"Grading"_s}, {u"iImage"_s, QByteArray("picture")}});
    const QString shown = markerFrom({u"A"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(shown,
              u"共选择文件3个,2个已下载至目录："_s + folder.chopped(1) +
                  u"\r\n以下1个不符合要求(条件：1.打版/放码文件;2.据库源文件不为空;3.文件经过样品确认),"
                  u"无法下载:\r\n(1) B.prj"_s);
    EXPECT_TRUE(QFile::exists(folder + u"A.prj"_s));
    // A has no picture in its record, so no picture file may appear for it.
    EXPECT_FALSE(QFile::exists(folder + u"A.emf"_s));
    EXPECT_TRUE(QFile::exists(folder + u"C.emf"_s));
    EXPECT_FALSE(QFile::exists(folder + u"B.prj"_s));
    // The old entry is gone, and B is missing because it was not written.
    EXPECT_EQ(last, (QStringList{u"A"_s, u"C"_s}));
    // The folder stays excluded until the watchers have let the written files settle.
    EXPECT_TRUE(SysMgr().IsExcludedPath(folder));
    // The exclusion is lifted later by itself, so the test polls for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(folder); }, 10000));
    // The marker program follows: no marker-file type is set up here.
    EXPECT_TRUE(boxTexts().constLast().startsWith(u"Brisk设置中尚未启用"_s));
}

// Two records may share a file name. The second must not overwrite the first on disk, so it gets a
// number: "A.prj" and then "A (2).prj".
TEST_P(OutsideProgramsTest, TheMarkerCommandWritesSameNamedFilesUnderNamesOfTheirOwn)
{
    enableMarkerProgram();
    addFile(u"A"_s, {{u"iImage"_s, QByteArray("first picture")}});
    // Content and picture differ from those of A, so the checks below can tell which record ended
    // up under which name.
    addFile(u"A2"_s, {{u"cFileName"_s, u"A.prj"_s},
                      {u"iFile"_s, QByteArray("second")},
                      {u"iImage"_s, QByteArray("second picture")}});
    const QString shown = markerFrom({u"A"_s, u"A2"_s});
    EXPECT_EQ(shown, u"共选择文件2个，已下载至目录："_s + folder.chopped(1));
    EXPECT_EQ(ReadFileBytes(folder + u"A.prj"_s), QByteArray("pattern"));
    EXPECT_EQ(ReadFileBytes(folder + u"A (2).prj"_s), QByteArray("second"));
    EXPECT_EQ(ReadFileBytes(folder + u"A.emf"_s), QByteArray("first picture"));
    EXPECT_EQ(ReadFileBytes(folder + u"A (2).emf"_s), QByteArray("second picture"));
    // The second picture follows its file's new name.
    EXPECT_TRUE(boxTexts().contains(u"以下文件与本次下载的其他文件同名，已另名保存：\r\nA.prj → A (2).prj"_s))
        << boxTexts().join(u'|').toStdString();
}

// Goes through the reasons to stop one after the other, with the same file and a folder that must
// stay empty.
TEST_P(OutsideProgramsTest, TheMarkerCommandRefusesBeforeWriting)
{
    // A null progress version, which matters only once the flag b13 is set below.
    addFile(u"A"_s, {{u"cSort"_s, QVariant(QMetaType::fromType<QString>())}});
    // No program for ".pla".
    markerFrom({u"A"_s}, false);
    EXPECT_EQ(boxTexts().size(), 1);
    enableMarkerProgram();
    // With progress versions in use a pattern file needs one.
    setSystemFlag(u"b13"_s, true);
    EXPECT_EQ(markerFrom({u"A"_s}),
              u"所选文件不符合要求(条件：1.打版/放码文件;2.据库源文件不为空;3.文件经过样品确认"
              u";4.进度版本不能为空),无法继续操作\r\n(1) A.prj"_s);
    // The file was refused for its missing version before anything reached the disk.
    EXPECT_TRUE(QDir(folder).isEmpty());
    // Nothing selected.
    markerFrom({}, false);
    EXPECT_EQ(boxTexts().constLast(), QString());
    // A missing work folder refused by the user.
    workFolder = u"/nowhere/at/all/"_s;
    // Answers no to the question about the missing folder, so the command has to stop with its own
    // message.
    Neighbours().askYesCancel = [](const QString &) { return false; };
    markerFrom({u"A"_s}, false);
    EXPECT_EQ(boxTexts().constLast(), SysMgr().Text(130));
}

// The password must not appear in the program's arguments; they carry a name under which the
// report program can fetch it once.
TEST_P(OutsideProgramsTest, PrintingStartsTheReportProgramWithoutThePassword)
{
    data().DBIpAddress = u"db.example"_s;
    data().DBName = u"Brisk"_s;
    data().DBUser = u"brisk"_s;
    data().DBPassWord = u"secret pass"_s;
    // The three refusals come in the order of the checks: a kind that cannot be printed, an empty
    // key, and then a program that is not there yet.
    EXPECT_FALSE(RunUserOperation([&] { commands->Print(1, u"{S1}"_s); }));
    EXPECT_EQ(boxTexts().constLast(), u"本功能暂不支持打印功能"_s);
    EXPECT_FALSE(RunUserOperation([&] { commands->Print(2, QString()); }));
    EXPECT_EQ(boxTexts().constLast(), SysMgr().Text(81));
    EXPECT_FALSE(RunUserOperation([&] { commands->Print(2, u"{S1}"_s); }));
    EXPECT_EQ(boxTexts().constLast(), u"未找到报表打印程序,无法继续操作"_s);

    // A stand-in of the report program that keeps its arguments beside itself.
    const QString reporter = QDir(programFolder()).filePath(u"reporter"_s);
    // From here on the report program is found, so the call that was refused just above now
    // succeeds.
    ASSERT_TRUE(WriteRecordingProgram(reporter));
    ASSERT_TRUE(RunUserOperation([&] { commands->Print(2, u"{S1}"_s); }));
    QFile log(reporter + u".args"_s);
    QElapsedTimer waited;
    waited.start();
    // The program runs as a process of its own, so its log may appear after Print has returned;
    // waiting ends after ten seconds.
    while (!log.exists() && waited.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll()).trimmed();
    const QStringList parts = line.split(u'\n');
    ASSERT_EQ(parts.size(), 6) << line.toStdString();
    // The length, then AES-256-ECB of the zero-filled values under "quibt", computed with openssl.
    EXPECT_EQ(parts.at(0), u"0A000000000000005630564A39411DCCE82595747C6DA68D"_s);
    EXPECT_EQ(parts.at(1), u"0500000000000000ED7E0F296EDE1B46B189AF6727D59875"_s);
    EXPECT_EQ(parts.at(2), u"05000000000000000F46BC9C6BB26F1C37F591041E995FBB"_s);
    EXPECT_EQ(parts.at(4), u"Template"_s);
    EXPECT_EQ(parts.at(5), u"{S1}"_s);
    EXPECT_FALSE(line.contains(u"secret"_s));
    // The fourth argument is checked by deciphering it and not against a fixed text: it must yield
    // a hand-over name.
    const std::optional<QString> block =
        DrawingCommandLine::decipher(parts.at(3), SystemSettings().sharedKeyText());
    ASSERT_TRUE(block);
    EXPECT_TRUE(DrawingSecretHandOver::isHandOverName(*block));
    // The report program's side redeems the password from the block, once.
    const std::optional<ReportCommandLine> read =
        ReportCommandLine::read(parts, SystemSettings().sharedKeyText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->server, u"db.example"_s);
    EXPECT_EQ(read->password, u"secret pass"_s);
    EXPECT_EQ(read->kind, u"Template"_s);
    // The same arguments can still be read a second time, but the password is used up and comes
    // back empty.
    EXPECT_TRUE(ReportCommandLine::read(parts, SystemSettings().sharedKeyText())->password.isEmpty());
}

QELVO_BACKEND_TESTS(OutsideProgramsTest);

} // namespace
