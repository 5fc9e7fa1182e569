#include "ComponentTexts.h"
#include "ComponentTextTable.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ComponentTexts, MissingFileIsCreatedWithEveryKey)
{
    QTemporaryDir folder;
    LoadComponentTexts(folder.path());
    const IniFile ini(QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini")));
    ASSERT_TRUE(ini.exists());
    const QStringList keys = ini.keys(QStringLiteral("ResourceString"));
    EXPECT_EQ(keys.size(), componentTexts().size());
    for (const ComponentText &text : componentTexts())
        EXPECT_EQ(ini.readString(QStringLiteral("ResourceString"), QLatin1String(text.key)),
                  QString::fromUtf8(text.builtIn))
            << text.key;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

TEST(ComponentTexts, ValuesOfTheFileWinAndStay)
{
    QTemporaryDir folder;
    IniFile ini(QDir(folder.path()).filePath(QStringLiteral("cxResourceString.ini")));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("ButtonOK"), QStringLiteral("好"));
    ini.writeString(QStringLiteral("ResourceString"), QStringLiteral("Unknown"), QStringLiteral("kept"));
    LoadComponentTexts(folder.path());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("好"));
    EXPECT_EQ(ini.readString(QStringLiteral("ResourceString"), QStringLiteral("ButtonOK")),
              QStringLiteral("好"));
    EXPECT_EQ(ini.readString(QStringLiteral("ResourceString"), QStringLiteral("Unknown")),
              QStringLiteral("kept"));
    EXPECT_EQ(ini.readString(QStringLiteral("ResourceString"), QStringLiteral("ButtonClose")),
              QStringLiteral("关闭"));
    LoadComponentTexts(folder.path() + QStringLiteral("/none-yet"));
}
