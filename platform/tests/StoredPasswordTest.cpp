/*
 * Checks the user key, the stored text and the password check of StoredPassword against fixed
 * vectors. A user code gives a key, that key turns the password into stored text, and check must
 * accept exactly that text. The vectors hold only for the default key texts and CP936, so the
 * first two tests read settings from a file that is not there; the last one writes its own key
 * texts.
 */
#include "StoredPassword.h"
#include "PlatformTestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected texts made with openssl: the 8-byte little-endian length, then
// `openssl enc -aes-256-ecb -nopad -K <key zero-filled to 32 bytes>` of the zero-filled
// CP936 bytes, in upper-case hexadecimal. The user key is the AES text of the lower-cased
// code + "quibt" under "dorek4718"; the stored text uses the user key's first 32 characters.
struct PasswordVector
{
    // UTF-16, because some codes and passwords hold characters outside Latin-1.
    const char16_t *userCode;
    const char16_t *password;
    // 16 digits of length, then 32 digits for each 16-byte block: "admin" + "quibt" is 10 bytes,
    // so 0A and one block.
    const char *userKey;
    const char *stored;
};

// Admin and ADMIN share a key, but Σ1 and σ1 do not: lower-casing leaves the Greek capital alone.
// An empty password has no block, only the zero length. The last row needs two blocks on both
// sides, with 30 and 17 bytes.
const PasswordVector Vectors[] = {
    {u"Admin", u"123456", "0A00000000000000C0FEADB1B9D1FAAF9DB35C8C47567D36",
     "06000000000000004DF165CE37481C589A2E1DF827859AD8"},
    {u"ADMIN", u"123456", "0A00000000000000C0FEADB1B9D1FAAF9DB35C8C47567D36",
     "06000000000000004DF165CE37481C589A2E1DF827859AD8"},
    {u"Σ1", u"密码", "08000000000000000289245002F36151A7ADBD6272FE88E5",
     "0400000000000000D27B21FCA91EF97D8A4C1C16696D8AD3"},
    {u"σ1", u"密码", "0800000000000000F2FAA5A5BA466A8D3085615B52F78242",
     "0400000000000000A0D0FF0A973B8A9F3D3E5F6B0E5AF2F9"},
    {u"user0001", u"", "0D000000000000005296E60BE90E9C8D15E2A91CB64060E0", "0000000000000000"},
    {u"ALongUserCode-Over16Bytes", u"Pass word 17 byte",
     "1E00000000000000F0F0E5C330CD90E1FD13B9824592E2B90065B5998982A5B3EE0DFCF830205987",
     "110000000000000066C01F50290D28FE5129806C29A7ED6CA1E83E80D94B4260995535528BF033F8"},
};

SystemSettings defaultSettings()
{
    return SystemSettings(testDataPath(QStringLiteral("no-such-file.ini")));
}

TEST(StoredPasswordTest, MatchesTheOpensslVectors)
{
    const StoredPassword passwords(defaultSettings(), CodePage("CP936"));
    for (const PasswordVector &v : Vectors) {
        const QString code = QString::fromUtf16(v.userCode);
        const QString password = QString::fromUtf16(v.password);
        EXPECT_EQ(passwords.userKey(code), QLatin1String(v.userKey)) << code.toStdString();
        EXPECT_EQ(passwords.storedText(code, password), QLatin1String(v.stored)) << code.toStdString();
        EXPECT_TRUE(passwords.check(code, password, QLatin1String(v.stored))) << code.toStdString();
    }
}

TEST(StoredPasswordTest, CheckIsExact)
{
    const StoredPassword passwords(defaultSettings(), CodePage("CP936"));
    // The first vector's text, right for Admin with 123456; each row below spoils one of the three
    // arguments.
    const QString stored = QLatin1String(Vectors[0].stored);
    const struct
    {
        const char *userCode;
        const char *password;
        QString stored;
    } wrong[] = {
        {"Admin", "123457", stored},
        {"Admin", "123456 ", stored},
        {"Admin", "", stored},
        {"Admin2", "123456", stored},
        {"Admin", "123456", stored.toLower()},
        {"Admin", "123456", stored + "00"},
        {"Admin", "123456", QString()},
    };
    // A trailing space counts, lower-case digits do not match, extra digits are not ignored, and
    // an empty stored text is refused even with the right password.
    for (const auto &c : wrong)
        EXPECT_FALSE(passwords.check(QLatin1String(c.userCode), QLatin1String(c.password), c.stored))
            << c.userCode << "/" << c.password;
}

TEST(StoredPasswordTest, KeyTextsComeFromTheSettingsFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("System.ini"));
    // salt2 is as long as the default shared text, so the length stays 0A and only the cipher
    // block changes.
    ASSERT_TRUE(writeFileBytes(path, "[Cipher]\r\nSharedKeyText=salt2\r\nPasswordKeyText=other\r\n"));
    const StoredPassword passwords{SystemSettings(path), CodePage("CP936")};
    EXPECT_EQ(passwords.userKey(QStringLiteral("Admin")),
              QLatin1String("0A0000000000000007A83D8F8FFCE8A160C63B9A0232486B"));
    EXPECT_EQ(passwords.storedText(QStringLiteral("Admin"), QStringLiteral("123456")),
              QLatin1String("060000000000000056CE3E2A5ECD2E159487CE3E3B997DA3"));
    // A text stored under the default key texts no longer checks once these change.
    EXPECT_FALSE(
        passwords.check(QStringLiteral("Admin"), QStringLiteral("123456"), QLatin1String(Vectors[0].stored)));
}

} // namespace
