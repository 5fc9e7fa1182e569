#include "TClientMainFrm.h"
#include "TCliConfig.h"
#include "UpdateTestFiles.h"
#include "platform/AppPaths.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DefaultHost = QStringLiteral("127.0.0.1");

QString settingsPath()
{
    return AppPaths::inConfigFolder(QStringLiteral("cliConfig.ini"));
}

} // namespace

TEST(TClientMainFrm, FreshStartWritesSettingsAndTexts)
{
    QFile::remove(settingsPath());
    // A language file that another test edited is not a fresh start.
    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("Language/CH_CN/TClientMainFrm.ini")));
    TClientMainFrm window(TClientMainFrm::Arguments{}, DefaultHost);
    ASSERT_TRUE(window.FormCreate());
    EXPECT_EQ(window.width(), TClientMainFrm::NarrowWidth);
    EXPECT_EQ(window.height(), TClientMainFrm::ClientHeight);
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->text(),
              QStringLiteral("更新(&U)"));
    EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("cxGroupBox1"))->title(),
              QStringLiteral("更新记录"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblTransRateValue"))->text(),
              QStringLiteral("0.000 B/S"));
    EXPECT_EQ(window.config().ccServerHostName, DefaultHost);
    EXPECT_EQ(window.config().ccServerPort, 1010);

    EXPECT_EQ(
        IniFile(settingsPath()).readString(QStringLiteral("Language"), QStringLiteral("DefaultLanguage")),
        QStringLiteral("CH_CN"));
    const IniFile texts(AppPaths::inProgramFolder(QStringLiteral("Language/CH_CN/TClientMainFrm.ini")));
    EXPECT_EQ(texts.readString(QStringLiteral("FormCaption"), QStringLiteral("TClientMainFrm")),
              window.windowTitle());
    for (const char *control :
         {"btnUpdate",         "btnCheckUpdate", "cxGroupBox1",      "moUpdateLog",       "cxGroupBox2",
          "lblCurrent",        "lblTotal",       "lblStartTime",     "lblStartTimeValue", "lblTransRate",
          "lblTransRateValue", "lblOverTime",    "lblOverTimeValue", "BtnSetting",        "gbSetting",
          "LblServerIP",       "EdtIP",          "LblServerPort",    "EdtPort",           "BtnServerApply"})
        EXPECT_TRUE(texts.contains(QStringLiteral("ConTrol"), QLatin1String(control))) << control;
    EXPECT_EQ(texts.readString(QStringLiteral("ConTrol"), QStringLiteral("lblCurrent")),
              QStringLiteral("当前进度："));
    const QStringList messages = texts.keys(QStringLiteral("Confirmation"));
    EXPECT_EQ(messages.size(), 15);
    EXPECT_EQ(texts.readString(QStringLiteral("Confirmation"), QStringLiteral("Ary_Txt0")),
              QStringLiteral("[%s] - 正在检查是否需要更新"));
    EXPECT_EQ(texts.readString(QStringLiteral("Confirmation"), QStringLiteral("Ary_Txt14")),
              QStringLiteral("提示"));

    auto *setting = window.findChild<QPushButton *>(QStringLiteral("BtnSetting"));
    window.BtnSettingClick();
    EXPECT_EQ(window.width(), TClientMainFrm::WideWidth);
    EXPECT_EQ(setting->text(), QStringLiteral("设置(&S)<<"));
    window.show();
    const QString png = QStringLiteral(QELVO_SCREENSHOT_DIR "/update-client.png");
    EXPECT_TRUE(window.grab().save(png));
    window.BtnSettingClick();
    EXPECT_EQ(window.width(), TClientMainFrm::NarrowWidth);
}

TEST(TClientMainFrm, EditedTextsAndMessagesWin)
{
    ASSERT_TRUE(QDir().mkpath(AppPaths::inProgramFolder(QStringLiteral("Language/CH_CN"))));
    IniFile texts(AppPaths::inProgramFolder(QStringLiteral("Language/CH_CN/TClientMainFrm.ini")));
    texts.writeString(QStringLiteral("ConTrol"), QStringLiteral("btnUpdate"), QStringLiteral("Update"));
    texts.writeString(QStringLiteral("Confirmation"), QStringLiteral("Ary_Txt12"),
                      QStringLiteral("Settings >>"));
    texts.writeString(QStringLiteral("Confirmation"), QStringLiteral("Ary_Txt13"), QString());
    TClientMainFrm window(TClientMainFrm::Arguments{}, DefaultHost);
    ASSERT_TRUE(window.FormCreate());
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->text(), QStringLiteral("Update"));
    EXPECT_EQ(window.message(12), QStringLiteral("Settings >>"));
    EXPECT_EQ(window.message(13), QStringLiteral("设置(&S)<<")) << "an emptied value keeps the built-in text";
    EXPECT_EQ(texts.readString(QStringLiteral("Confirmation"), QStringLiteral("Ary_Txt13")),
              QStringLiteral("设置(&S)<<"));
}

TEST(CliConfigFile, ServerAddressRules)
{
    const CodePage gbk("CP936");
    const struct
    {
        const char *stored;
        const char *host;
    } cases[] = {
        {"", "127.0.0.1"},
        {"10.0.0.1", "127.0.0.1"},
        {"012345678901234567890123456789", "127.0.0.1"},
        // openssl enc -aes-128-ecb -nopad -K 3132372e302e302e3100000000000000 of "192.168.10.20" + 3 NULs,
        // behind the length 13 as eight little-endian bytes.
        {"0D0000000000000056877EC333BBCFC9C56608914E5CD8F1", "192.168.10.20"},
        {"0D0000000000000056877EC333BBCFC9C56608914E5CD8", "127.0.0.1"},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Config/cliConfig.ini"));
    for (const auto &c : cases) {
        CliConfigFile file(path, DefaultHost, gbk);
        IniFile(path).writeString(QStringLiteral("cliConfig"), QStringLiteral("serverHostName"),
                                  QLatin1String(c.stored));
        EXPECT_EQ(file.read().ccServerHostName, QLatin1String(c.host)) << c.stored;
    }
}

TEST(CliConfigFile, ApplyStoresTheAddressEncipheredOrNothing)
{
    const CodePage gbk("CP936");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Config/cliConfig.ini"));
    CliConfigFile file(path, DefaultHost, gbk);
    TCliConfig config = file.read();
    QString error;
    ASSERT_TRUE(file.apply(QStringLiteral("192.168.10.20"), QStringLiteral("2020"), config, &error));
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("cliConfig"), QStringLiteral("serverHostName")),
              QStringLiteral("0D0000000000000056877EC333BBCFC9C56608914E5CD8F1"));
    EXPECT_EQ(file.read().ccServerHostName, QStringLiteral("192.168.10.20"));
    EXPECT_EQ(file.read().ccServerPort, 2020);
    const QByteArray before = fileBytes(path);
    for (const char *port : {"abc", "0", "65536", "-1", "12a"}) {
        EXPECT_FALSE(file.apply(QStringLiteral("10.1.1.1"), QLatin1String(port), config, &error)) << port;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fileBytes(path), before) << port;
        EXPECT_EQ(config.ccServerHostName, QStringLiteral("192.168.10.20"));
    }
}
