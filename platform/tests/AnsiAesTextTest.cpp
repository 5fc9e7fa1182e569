#include "AnsiAesText.h"
#include "cipher/AES.h"

#include <gtest/gtest.h>

namespace {

// Expected texts made with python3 and openssl: the 8-byte little-endian length, then
// `openssl enc -aes-N-ecb -nopad -K <key text zero-filled>` of the zero-filled plain bytes
// (CP936 for the texts), in upper-case hexadecimal.
TEST(AnsiAesText, MatchesOpensslForEveryKeySize)
{
    const struct
    {
        const char16_t *text;
        const char16_t *key;
        int keySize;
        const char *aesText;
    } vectors[] = {
        {u"服务器=192.168.0.5", u"键quibt", AesKeySize128,
         "1200000000000000BEC6402501A3D194F767D6F959EC0E72C3C9D836A55A54DAD9ED7B2DB2F0EB06"},
        {u"sa", u"k", AesKeySize192, "02000000000000008236B452B6DE1683CBC580CE8737B060"},
        {u"0123456789abcdef", u"a key text longer than thirty-two bytes", AesKeySize256,
         "10000000000000002ECB5F60C68C2CE136E72258957D224B"},
        {u"", u"k", AesKeySize256, "0000000000000000"},
    };
    const CodePage gbk("CP936");
    for (const auto &v : vectors) {
        const QString text = QString::fromUtf16(v.text);
        const QString key = QString::fromUtf16(v.key);
        EXPECT_EQ(EncipherAnsiText(text, key, v.keySize, gbk), QLatin1String(v.aesText)) << v.aesText;
        EXPECT_EQ(DecipherAnsiText(QLatin1String(v.aesText), key, v.keySize, gbk), text) << v.aesText;
    }
}

TEST(AnsiAesText, DecipheringEndsAtTheFirstZeroByte)
{
    const QString aesText = QStringLiteral("05000000000000005A95ACEF15153E578F9CFA38697BC1F6");
    EXPECT_EQ(EncipherAesText(QByteArray("ab\0cd", 5), "quibt", AesKeySize256), aesText);
    EXPECT_EQ(DecipherAesText(aesText, "quibt", AesKeySize256), QByteArray("ab"));
}

TEST(AnsiAesText, TextsThatAreNoAesTextDecipherToNothing)
{
    const char *const malformed[] = {
        "",
        "00000000000000",                                    // shorter than the length field
        "0200000000000000320DCE2C15019F8E3EB08C1E5F85384",   // blocks not whole
        "0200000000000000320dce2c15019f8e3eb08c1e5f853849",  // lower case
        "0200000000000000320DCE2C15019F8E3EB08C1E5F85384X",  // no hexadecimal digit
        " 0200000000000000320DCE2C15019F8E3EB08C1E5F853849", // blank in front
    };
    for (const char *text : malformed)
        EXPECT_EQ(DecipherAnsiText(QLatin1String(text), QStringLiteral("quibt"), AesKeySize256), std::nullopt)
            << text;
}

TEST(AnsiAesText, KeySizesOutsideTheCiphersEncipherNothing)
{
    EXPECT_EQ(AesKeySizeOfBits(128), AesKeySize128);
    EXPECT_EQ(AesKeySizeOfBits(192), AesKeySize192);
    EXPECT_EQ(AesKeySizeOfBits(256), AesKeySize256);
    EXPECT_EQ(AesKeySizeOfBits(64), -1);
    EXPECT_EQ(EncipherAesText("abc", "k", AesKeySizeOfBits(64)), QStringLiteral("0300000000000000"));
    EXPECT_EQ(DecipherAesText(QStringLiteral("0300000000000000"), "k", -1), QByteArray());
}

} // namespace
