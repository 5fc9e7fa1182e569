/*
 * Protects a text with the key of one folder and checks that only this folder's key turns it back.
 * Two objects on separate folders play two users.
 */
#include "UserDataProtection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UserDataProtectionTest, OnlyTheSameUsersKeyReadsTheSecretBack)
{
    QTemporaryDir mine;
    QTemporaryDir theirs;
    const UserDataProtection protection(mine.path());
    // The same text is protected twice: the results must differ, yet both must read back, so
    // protected texts cannot be compared to see whether two secrets are equal.
    const QString first = protection.protect(u"Pass wörd"_s);
    const QString second = protection.protect(u"Pass wörd"_s);
    ASSERT_TRUE(first.startsWith(QLatin1String(UserDataProtection::Marker)));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(u"Pass"_s));
    EXPECT_EQ(protection.unprotect(first), u"Pass wörd"_s);
    EXPECT_EQ(protection.unprotect(second), u"Pass wörd"_s);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Looked at after protect has run, so that the key is in use by then.
    EXPECT_FALSE(QFile::permissions(protection.keyFilePath()) & others);
    EXPECT_TRUE(QFile::permissions(protection.keyFilePath()) & QFileDevice::ReadOwner);

    const UserDataProtection other(theirs.path());
    EXPECT_FALSE(other.unprotect(first).has_value());
    // Makes the second folder protect something of its own, so the refusal is tested again
    // afterwards.
    other.protect(u"x"_s);
    EXPECT_FALSE(other.unprotect(first).has_value());
    // Null, a prefix with nothing behind it, a prefix with a bad body, and no prefix: each gives
    // no value, not an empty text.
    for (const QString &text : {QString(), u"qelvo-udp1:"_s, u"qelvo-udp1:ZZ"_s, u"plain"_s})
        EXPECT_FALSE(protection.unprotect(text).has_value()) << text.toStdString();
}
