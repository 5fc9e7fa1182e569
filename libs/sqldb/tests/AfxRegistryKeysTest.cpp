/*
 * Exercises the registry key helpers on a registry kept under a temporary XDG_CONFIG_HOME, and
 * checks the shape of the application's version string. The key test is one sequence: its
 * deletions depend on the keys that the lines before them created or left behind.
 */
#include "AfxRegistryKeys.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Each test keeps its registry in a configuration folder of its own.
class AfxRegistryKeys : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QTemporaryDir config;
};

TEST_F(AfxRegistryKeys, KeysExistAndGo)
{
    ASSERT_TRUE(Registry(Registry::Root::CurrentUser).createKey(QStringLiteral("Software\\Qelvo\\Layout")));
    EXPECT_EQ(AfxKeyExists(QStringLiteral("Software\\Qelvo"), HKEY_CURRENT_USER), 1);
    EXPECT_EQ(AfxKeyExists(QStringLiteral("Software\\Qelvo"), HKEY_LOCAL_MACHINE), 0);
    // A null root answers 0, although the same path exists under the current user.
    EXPECT_EQ(AfxKeyExists(QStringLiteral("Software\\Qelvo"), nullptr), 0);
    EXPECT_EQ(AfxKeyExists(QStringLiteral("Software\\None"), HKEY_CURRENT_USER), 0);

    // Deleting a key that does not exist counts as success, while a refused deletion gives 0.
    // Layout therefore has to go before Qelvo can.
    EXPECT_EQ(AfxDeleteKey(QStringLiteral("Software\\None"), HKEY_CURRENT_USER), 1);
    EXPECT_EQ(AfxDeleteKey(QStringLiteral("Software\\Qelvo"), HKEY_CURRENT_USER), 0); // has a sub-key
    EXPECT_EQ(AfxDeleteKey(QStringLiteral("Software\\Qelvo\\Layout"), HKEY_CURRENT_USER), 1);
    EXPECT_EQ(AfxKeyExists(QStringLiteral("Software\\Qelvo\\Layout"), HKEY_CURRENT_USER), 0);
    EXPECT_EQ(AfxDeleteKey(QStringLiteral("Software\\Qelvo"), HKEY_CURRENT_USER), 1);
}

TEST(AfxVersion, FourNumbers)
{
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(GetAppVersion()).hasMatch())
        << GetAppVersion().toStdString();
}

} // namespace
