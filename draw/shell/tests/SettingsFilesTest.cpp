#include "ProgramSettings.h"
#include "SettingsLists.h"
#include "SqlLogSettings.h"
#include "TestFiles.h"
#include "kernel/Aes.h"
#include "platform/IniFile.h"

#include "platform/StoredPassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString folderOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

TEST(ProgramSettingsFile, DefaultsAreWrittenOneSectionEach)
{
    QTemporaryDir dir;
    ProgramSettings settings;
    ASSERT_TRUE(settings.Save(folderOf(dir)));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("Log.ini"))), testBytes("LogDefaults.ini"));
    ProgramSettings read;
    read.TextSizeSet = 7;
    read.Load(folderOf(dir));
    EXPECT_EQ(read.TextSizeSet, 30);
    EXPECT_EQ(read.BaseClr, 0xFFFFFFu);
    EXPECT_EQ(read.bIsMyKeyWord, 1);
}

TEST(ProgramSettingsFile, AnotherProgramsFileIsReadWithItsDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(testData("LogWritten.ini"), dir.filePath(QStringLiteral("Log.ini"))));
    ProgramSettings settings;
    settings.Load(folderOf(dir));
    EXPECT_EQ(settings.BKGClr, 255u);
    // A stored 0 and a missing section both give 30.
    EXPECT_EQ(settings.TextSizeSet, 30);
    EXPECT_EQ(settings.TextSpaceSet, 30);
    // A flag that is neither "1" nor "0" keeps its default.
    EXPECT_EQ(settings.AutoLogin, 0);
    EXPECT_EQ(settings.RecordPass, 1);
    EXPECT_DOUBLE_EQ(settings.dKongRadius, 2.5);
    EXPECT_DOUBLE_EQ(settings.dKongLength, 40);
    EXPECT_EQ(settings.Fervo, QStringLiteral("D:\\ERP\\Fervo.exe"));
    NameSet servers;
    ParseNameList(servers, settings.AllLoadDBIP);
    EXPECT_EQ(servers.names(), (QStringList{QStringLiteral("SERVER2"), QStringLiteral("Server1")}));
    PairList presets;
    ParsePairList(presets, settings.HuaYangTemp);
    EXPECT_EQ(presets.value(QStringLiteral("条纹")), QStringLiteral("3"));
    EXPECT_EQ(presets.value(QStringLiteral("格子")), QStringLiteral("5"));
    EXPECT_FALSE(presets.contains(QStringLiteral("尾")));
    // Written back, the real keeps its fraction and the whole file its form.
    ASSERT_TRUE(settings.Save(folderOf(dir)));
    const QByteArray written = fileBytes(dir.filePath(QStringLiteral("Log.ini")));
    EXPECT_TRUE(written.contains("[DKINFO_RADIUS]\r\ndKongRadius=2.5\r\n\r\n"));
    EXPECT_TRUE(written.contains("[DKINFO_TYPE]\r\nnKongType=0\r\n\r\n"));
}

TEST(ProgramSettingsFile, MissingFileGivesDefaults)
{
    ProgramSettings settings;
    settings.TimeSaveSet = 5;
    settings.Load(QStringLiteral("/nonexistent/"));
    EXPECT_EQ(settings.TimeSaveSet, 132);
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
    const LoginSecret secret(home.filePath(QStringLiteral("Qelvo/login.secret")));
    const SqlLogSettings file(folderOf(dir), SystemSettings(), secret);
    LoginValues values;
    values.server = QStringLiteral("dbhost:5432");
    values.database = QStringLiteral("Brisk");
    values.databaseUser = QStringLiteral("qelvo");
    values.databasePassword = QStringLiteral("pw;1");
    ASSERT_TRUE(file.WriteConnectionSettings(values));
    EXPECT_EQ(fileBytes(file.path()), testBytes("SqlLogConnection.ini"));
    EXPECT_EQ(QFile::permissions(file.path()) & 0x0077, QFileDevice::Permissions());

    const StoredPassword passwords;
    const QString userKey = passwords.userKey(QStringLiteral("zhang"));
    EXPECT_EQ(userKey, aesVector("userKey"));
    ASSERT_TRUE(file.WriteLoginCode(userKey));
    EXPECT_FALSE(QFileInfo::exists(secret.path())) << "made only for a password";
    ASSERT_TRUE(file.WriteLoginPass(userKey, QStringLiteral("Secret1")));
    ASSERT_TRUE(file.WriteLanguageChoice(QStringLiteral("LanguageEN")));
    EXPECT_EQ(QFile::permissions(file.path()) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(secret.path()) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(secret.path()).size(), LoginSecret::SecretBytes);

    // The file alone does not give the password: its own key text does not open it.
    const IniFile stored(file.path());
    const QString storedPassword = stored.readString(QStringLiteral("LoginPass"), QStringLiteral("UserPass"));
    EXPECT_FALSE(storedPassword.isEmpty());
    EXPECT_NE(Aes::StrInvCipher(storedPassword,
                                stored.readString(QStringLiteral("LoginCode"), QStringLiteral("UserCode")),
                                256),
              QStringLiteral("Secret1"));

    struct ReadCase
    {
        QString path;
        bool withSecret;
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
        QFile::copy(c.path, copy.filePath(QStringLiteral("SqlLog.ini")));
        const SqlLogSettings read(folderOf(copy), SystemSettings(),
                                  c.withSecret ? secret : LoginSecret(copy.filePath(QStringLiteral("none"))));
        const LoginValues back = read.ReadLoginSettings(QString());
        EXPECT_EQ(back.server, values.server);
        EXPECT_EQ(back.database, values.database);
        EXPECT_EQ(back.databaseUser, values.databaseUser);
        EXPECT_EQ(back.databasePassword, values.databasePassword);
        EXPECT_EQ(back.userCode, QStringLiteral("zhang"));
        EXPECT_EQ(back.userPassword == QLatin1String("Secret1"), c.opens)
            << c.path.toStdString() << c.withSecret;
        EXPECT_EQ(read.ReadLanguageChoice(), QStringLiteral("LanguageEN"));
    }
    // Forgetting the password writes an empty value; writing the connection drops the rest.
    ASSERT_TRUE(file.WriteLoginPass(userKey, QString()));
    EXPECT_TRUE(file.ReadLoginSettings(QString()).userPassword.isEmpty());
    ASSERT_TRUE(file.WriteConnectionSettings(values));
    EXPECT_EQ(fileBytes(file.path()), testBytes("SqlLogConnection.ini"));
}

TEST(SqlLogFile, ShortUserKeyAndMissingFile)
{
    QTemporaryDir dir;
    QFile::copy(testData("SqlLogSaltOnly.ini"), dir.filePath(QStringLiteral("SqlLog.ini")));
    EXPECT_EQ(SqlLogSettings(folderOf(dir)).ReadLoginSettings(QStringLiteral("kept")).userCode,
              QStringLiteral("kept"));
    const LoginValues none =
        SqlLogSettings(QStringLiteral("/nonexistent/")).ReadLoginSettings(QStringLiteral("x"));
    EXPECT_TRUE(none.userCode.isEmpty() && none.server.isEmpty());
    EXPECT_TRUE(SqlLogSettings(QStringLiteral("/nonexistent/")).ReadLanguageChoice().isEmpty());
}

} // namespace
