/*
 * Checks the AES text functions against the openssl command line, which must be on the path. The
 * helper rebuilds the expected text on its own: length, zero-filled blocks and zero-filled key.
 * The tests then compare both directions for the three key sizes and feed in texts that cannot be
 * deciphered.
 */
#include "Aes.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The AES text made with openssl: the 8-byte length, then AES-ECB of the zero-filled plain
// bytes under the zero-filled key, in upper-case hexadecimal.
QString OpensslAesText(const QByteArray &plain, const QByteArray &key, int bits)
{
    QByteArray padded = plain;
    // Zeros fill only a partial last block: 23 bytes gain 9 to make 32, while 32 would stay as
    // they are.
    if (padded.size() % 16)
        padded.append(QByteArray(16 - padded.size() % 16, '\0'));
    QByteArray keyBytes = key.left(bits / 8);
    keyBytes.append(QByteArray(bits / 8 - keyBytes.size(), '\0'));
    QByteArray cipher;
    if (!padded.isEmpty()) {
        QProcess openssl;
        // Without -nopad openssl would add a padding block of its own after the already filled
        // ones, and the texts would differ in length.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("enc"), QStringLiteral("-aes-%1-ecb").arg(bits),
                       QStringLiteral("-nopad"), QStringLiteral("-K"),
                       QString::fromLatin1(keyBytes.toHex())});
        openssl.write(padded);
        openssl.closeWriteChannel();
        // A missing or stuck openssl ends in an empty text, so the comparison fails instead of
        // passing unnoticed.
        if (!openssl.waitForFinished(10000))
            return QString();
        cipher = openssl.readAllStandardOutput();
    }
    QByteArray length(8, '\0');
    // Low byte first, holding the length before padding: 23 bytes give 17 followed by seven zero
    // bytes.
    for (int i = 0; i < 8; ++i)
        length[i] = char((quint64(plain.size()) >> (8 * i)) & 0xFF);
    return QString::fromLatin1((length + cipher).toHex().toUpper());
}

} // namespace

TEST(Aes, MatchesOpensslForEveryKeySize)
{
    const QString text = QStringLiteral("server=192.168.0.5;密码");
    // The same text in CP936, two bytes for each Chinese character; the cipher works on these
    // bytes, not on UTF-16 or UTF-8.
    const QByteArray ansi = QByteArray("server=192.168.0.5;\xC3\xDC\xC2\xEB");
    for (int bits : {128, 192, 256}) {
        const QString ours = Aes::StrCipher(text, QStringLiteral("quibt"), bits);
        EXPECT_EQ(ours, OpensslAesText(ansi, "quibt", bits)) << bits;
        EXPECT_EQ(Aes::StrInvCipher(ours, QStringLiteral("quibt"), bits), text) << bits;
    }
    EXPECT_EQ(Aes::StrCipher(QString(), QStringLiteral("k"), 256), QStringLiteral("0000000000000000"));
}

TEST(Aes, BadTextsDecipherToNothing)
{
    // One byte, too short for the 8-byte length.
    EXPECT_EQ(Aes::StrInvCipher(QStringLiteral("12"), QStringLiteral("quibt"), 256), QString());
    // After the length come two bytes, which is no whole AES block.
    EXPECT_EQ(Aes::StrInvCipher(QStringLiteral("0000000000000000ABCD"), QStringLiteral("quibt"), 256),
              QString());
    const QString aes = Aes::StrCipher(QStringLiteral("x"), QStringLiteral("quibt"), 256);
    EXPECT_NE(Aes::StrInvCipher(aes, QStringLiteral("other"), 256), QStringLiteral("x"));
}
