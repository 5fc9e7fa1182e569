/*
 * Writes and reads the settings files Log.ini and SqlLog.ini in temporary folders, and checks the
 * parsing and joining of the list texts that Log.ini carries. The Log.ini tests go through
 * SettingsWithTools, which puts the program's own values and the tool records into the same file.
 * The SqlLog.ini tests write connection, login and language values, where reading the password
 * back also needs a secret kept in a file of its own. Fresh output is compared byte for byte with
 * stored test data, so a change in section order, line endings or key spelling fails here.
 */
#include "ProgramSettings.h"
#include "ProgramTools.h"
#include "SettingsLists.h"
#include "SqlLogSettings.h"
#include "TestFiles.h"
#include "kernel/Aes.h"
#include "platform/IniFile.h"

#include "draw/tools/sewing/PunchHoleSettings.h"
#include "draw/views/base/ToolSettingsStore.h"
#include "platform/StoredPassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The slash matters: QTemporaryDir::path() ends without one, while the folder strings passed in
// these tests, such as "/nonexistent/", end with it.
QString folderOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// The program's settings with the tools' records, as the application reads and writes them.
struct SettingsWithTools
{
    void Load(const QString &folder)
    {
        // ProgramSettings works on the file and lends it to the callback, so one call fills both
        // members.
        program.Load(folder, [this](const ToolSettingsFile &file) { tools.Load(Entries(), file); });
    }
    bool Save(const QString &folder)
    {
        return program.Save(folder, [this](ToolSettingsFile &file) { tools.Save(Entries(), file); });
    }
    // Load and Save share this list, so the records written are the ones looked for when reading.
    static const QList<ToolSettingsEntry> &Entries() { return ProgramToolViews().Makers().Settings(); }

    ProgramSettings program;
    ToolSettingsStore tools;
};

TEST(ProgramSettingsFile, DefaultsAreWrittenOneSectionEach)
{
    QTemporaryDir dir;
    SettingsWithTools settings;
    ASSERT_TRUE(settings.Save(folderOf(dir)));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("Log.ini"))), testBytes("LogDefaults.ini"));
    SettingsWithTools read;
    // These values differ from the defaults, so the checks below pass only if Load really
    // overwrites them: 7 becomes 30 and the radius 1 becomes 15.
    read.program.TextSizeSet = 7;
    read.tools.Get<PunchHoleSettings>().dKongRadius = 1;
    read.Load(folderOf(dir));
    EXPECT_EQ(read.program.TextSizeSet, 30);
    EXPECT_EQ(read.program.BaseClr, 0xFFFFFFu);
    EXPECT_EQ(read.program.bIsMyKeyWord, 1);
    EXPECT_DOUBLE_EQ(read.tools.Get<PunchHoleSettings>().dKongRadius, 15);
}

TEST(ProgramSettingsFile, AnotherProgramsFileIsReadWithItsDefaults)
{
    QTemporaryDir dir;
    // A copy is used because the Save further down writes Log.ini in the same folder again.
    ASSERT_TRUE(QFile::copy(testData("LogWritten.ini"), dir.filePath(QStringLiteral("Log.ini"))));
    SettingsWithTools both;
    both.Load(folderOf(dir));
    const ProgramSettings &settings = both.program;
    const PunchHoleSettings &holes = both.tools.Get<PunchHoleSettings>();
    EXPECT_EQ(settings.BKGClr, 255u);
    // A stored 0 and a missing section both give 30.
    EXPECT_EQ(settings.TextSizeSet, 30);
    EXPECT_EQ(settings.TextSpaceSet, 30);
    // A flag that is neither "1" nor "0" keeps its default.
    EXPECT_EQ(settings.AutoLogin, 0);
    EXPECT_EQ(settings.RecordPass, 1);
    EXPECT_DOUBLE_EQ(holes.dKongRadius, 2.5);
    EXPECT_DOUBLE_EQ(holes.dKongLength, 40);
    EXPECT_EQ(settings.Fervo, QStringLiteral("D:\\ERP\\Fervo.exe"));
    NameSet servers;
    ParseNameList(servers, settings.AllLoadDBIP);
    // Names come back in descending order with case ignored, so "SERVER2" stands before "Server1";
    // the spelling of each is kept.
    EXPECT_EQ(servers.names(), (QStringList{QStringLiteral("SERVER2"), QStringLiteral("Server1")}));
    PairList presets;
    ParsePairList(presets, settings.HuaYangTemp);
    EXPECT_EQ(presets.value(QStringLiteral("条纹")), QStringLiteral("3"));
    EXPECT_EQ(presets.value(QStringLiteral("格子")), QStringLiteral("5"));
    EXPECT_FALSE(presets.contains(QStringLiteral("尾")));
    // Written back, the real keeps its fraction and the whole file its form.
    ASSERT_TRUE(both.Save(folderOf(dir)));
    const QByteArray written = fileBytes(dir.filePath(QStringLiteral("Log.ini")));
    EXPECT_TRUE(written.contains("[DKINFO_RADIUS]\r\ndKongRadius=2.5\r\n\r\n"));
    EXPECT_TRUE(written.contains("[DKINFO_TYPE]\r\nnKongType=0\r\n\r\n"));
}

TEST(ProgramSettingsFile, MissingFileGivesDefaults)
{
    SettingsWithTools settings;
    // Load must reset values that are already set even when there is no file to read: 5 goes back
    // to 132, and the hole type 3 to 0.
    settings.program.TimeSaveSet = 5;
    settings.tools.Get<PunchHoleSettings>().nKongType = 3;
    settings.Load(QStringLiteral("/nonexistent/"));
    EXPECT_EQ(settings.program.TimeSaveSet, 132);
    EXPECT_EQ(settings.tools.Get<PunchHoleSettings>().nKongType, 0);
    // Load has no result to check, but Save reports that it could not write into a folder that
    // does not exist.
    EXPECT_FALSE(settings.Save(QStringLiteral("/nonexistent/")));
}

TEST(SettingsLists, NameListsAndPresets)
{
    struct NameCase
    {
        QString text;
        QStringList names;
        QString joined;
    };
    // "b,A,a," gives two names: "a" equals "A" when case is ignored, and the first spelling stays.
    // The comma at the end adds no name, while the gap in "x,,y" adds an empty one, which sorts
    // last.
    const NameCase names[] = {
        {QString(), {}, QString()},
        {QStringLiteral("a"), {QStringLiteral("a")}, QStringLiteral("a")},
        {QStringLiteral("b,A,a,"), {QStringLiteral("b"), QStringLiteral("A")}, QStringLiteral("b,A")},
        {QStringLiteral("x,,y"),
         {QStringLiteral("y"), QStringLiteral("x"), QString()},
         QStringLiteral("y,x,")},
    };
    for (const NameCase &c : names) {
        NameSet set;
        // The old name must be gone afterwards, which shows that parsing replaces the contents of
        // the set and does not add to them.
        set.insert(QStringLiteral("old"));
        ParseNameList(set, c.text);
        EXPECT_EQ(set.names(), c.names) << c.text.toStdString();
        EXPECT_EQ(JoinNameList(set), c.joined) << c.text.toStdString();
    }
    struct PairCase
    {
        QString text;
        int count;
        QString joined;
    };
    // A name without a value is dropped, as the final "b" in "a,1,b". For a repeated name the
    // first value wins: "b,2,a,1,b,3," keeps b as 2. Joining sorts the names upwards and puts a
    // comma after every value, the last included.
    const PairCase pairs[] = {
        {QString(), 0, QString()},
        {QStringLiteral("nocomma"), 0, QString()},
        {QStringLiteral("a,1,"), 1, QStringLiteral("a,1,")},
        {QStringLiteral("a,1,b"), 1, QStringLiteral("a,1,")},
        {QStringLiteral("b,2,a,1,b,3,"), 2, QStringLiteral("a,1,b,2,")},
    };
    for (const PairCase &c : pairs) {
        PairList map;
        ParsePairList(map, c.text);
        EXPECT_EQ(map.size(), c.count) << c.text.toStdString();
        EXPECT_EQ(JoinPairList(map), c.joined) << c.text.toStdString();
    }
}

TEST(SqlLogFile, ConnectionValuesAsAesTextsAndTheLoginValues)
{
    QTemporaryDir dir;
    QTemporaryDir home;
    // The secret lies outside the settings folder and does not exist yet. WriteLoginCode must
    // leave it that way; it has to be there once a password has been written.
    const LoginSecret secret(home.filePath(QStringLiteral("Qelvo/login.secret")));
    const SqlLogSettings file(folderOf(dir), SystemSettings(), secret);
    LoginValues values;
    values.server = QStringLiteral("dbhost:5432");
    values.database = QStringLiteral("Brisk");
    values.databaseUser = QStringLiteral("qelvo");
    values.databasePassword = QStringLiteral("pw;1");
    ASSERT_TRUE(file.WriteConnectionSettings(values));
    EXPECT_EQ(fileBytes(file.path()), testBytes("SqlLogConnection.ini"));
    // In Qt's permission flags 0x0077 covers the group and other bits, so the result is empty only
    // when neither has any access.
    EXPECT_EQ(QFile::permissions(file.path()) & 0x0077, QFileDevice::Permissions());

    const StoredPassword passwords;
    const QString userKey = passwords.userKey(QStringLiteral("zhang"));
    EXPECT_EQ(userKey, aesVector("userKey"));
    ASSERT_TRUE(file.WriteLoginCode(userKey));
    EXPECT_FALSE(QFileInfo::exists(secret.path())) << "made only for a password";
    ASSERT_TRUE(file.WriteLoginPass(userKey, QStringLiteral("Secret1")));
    ASSERT_TRUE(file.WriteLanguageChoice(QStringLiteral("LanguageEN")));
    // Checked again because the later writes change the file and must not widen its permissions.
    EXPECT_EQ(QFile::permissions(file.path()) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(secret.path()) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(secret.path()).size(), LoginSecret::SecretBytes);

    // The file alone does not give the password: its own key text does not open it.
    const IniFile stored(file.path());
    const QString storedPassword = stored.readString(QStringLiteral("LoginPass"), QStringLiteral("UserPass"));
    // An empty text would let the next check pass without proving anything.
    EXPECT_FALSE(storedPassword.isEmpty());
    EXPECT_NE(Aes::StrInvCipher(storedPassword,
                                stored.readString(QStringLiteral("LoginCode"), QStringLiteral("UserCode")),
                                256),
              QStringLiteral("Secret1"));

    struct ReadCase
    {
        QString path;
        bool withSecret;
        // Whether the password is expected to come back as it was written; the other values must
        // come back in each case.
        bool opens;
    };
    const ReadCase reads[] = {
        {file.path(), true, true},
        {file.path(), false, false},
        // Written as the file was before the login secret: its password no longer opens.
        {testData("SqlLogLogin.ini"), true, false},
    };
    for (const ReadCase &c : reads) {
        QTemporaryDir copy;
        // Each case reads from its own folder, since SqlLogSettings takes a folder and the test
        // data has another file name.
        QFile::copy(c.path, copy.filePath(QStringLiteral("SqlLog.ini")));
        // The path "none" names no file in the fresh folder, so this reader has to do without the
        // secret.
        const SqlLogSettings read(folderOf(copy), SystemSettings(),
                                  c.withSecret ? secret : LoginSecret(copy.filePath(QStringLiteral("none"))));
        const LoginValues back = read.ReadLoginSettings(QString());
        EXPECT_EQ(back.server, values.server);
        EXPECT_EQ(back.database, values.database);
        EXPECT_EQ(back.databaseUser, values.databaseUser);
        EXPECT_EQ(back.databasePassword, values.databasePassword);
        EXPECT_EQ(back.userCode, QStringLiteral("zhang"));
        // Where opens is false, only a password different from the written one is required; what
        // the failed read returns is left open.
        EXPECT_EQ(back.userPassword == QLatin1String("Secret1"), c.opens)
            << c.path.toStdString() << c.withSecret;
        EXPECT_EQ(read.ReadLanguageChoice(), QStringLiteral("LanguageEN"));
    }
    // Forgetting the password writes an empty value; writing the connection drops the rest.
    ASSERT_TRUE(file.WriteLoginPass(userKey, QString()));
    // Read with the right secret, so the empty result comes from the stored value and not from a
    // failed decryption.
    EXPECT_TRUE(file.ReadLoginSettings(QString()).userPassword.isEmpty());
    ASSERT_TRUE(file.WriteConnectionSettings(values));
    EXPECT_EQ(fileBytes(file.path()), testBytes("SqlLogConnection.ini"));
}

TEST(SqlLogFile, ShortUserKeyAndMissingFile)
{
    QTemporaryDir dir;
    QFile::copy(testData("SqlLogSaltOnly.ini"), dir.filePath(QStringLiteral("SqlLog.ini")));
    // The code passed in is the fallback when the file's user key yields no user code.
    EXPECT_EQ(SqlLogSettings(folderOf(dir)).ReadLoginSettings(QStringLiteral("kept")).userCode,
              QStringLiteral("kept"));
    const LoginValues none =
        SqlLogSettings(QStringLiteral("/nonexistent/")).ReadLoginSettings(QStringLiteral("x"));
    // The fallback needs a file: here "x" was passed in, yet the user code stays empty like the
    // rest.
    EXPECT_TRUE(none.userCode.isEmpty() && none.server.isEmpty());
    EXPECT_TRUE(SqlLogSettings(QStringLiteral("/nonexistent/")).ReadLanguageChoice().isEmpty());
}

} // namespace
