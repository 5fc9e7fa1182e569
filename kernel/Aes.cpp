#include "Aes.h"

#include "cipher/AES.h"
#include "platform/CodePage.h"

#include <exception>

namespace {

// The cipher's key size: 0, 1 or 2; -1 (nothing enciphered) for other bit counts.
int KeySizeFor(int bits)
{
    switch (bits) {
    case 128:
        return 0;
    case 192:
        return 1;
    case 256:
        return 2;
    default:
        return -1;
    }
}

std::string AnsiBytes(const QString &text)
{
    return CodePage::system().fromUnicode(text).toStdString();
}

} // namespace

QString Aes::StrCipher(const QString &text, const QString &key, int bits)
{
    return QString::fromStdString(AesEncryptText(AnsiBytes(text), AnsiBytes(key), KeySizeFor(bits)));
}

QString Aes::StrInvCipher(const QString &aesText, const QString &key, int bits)
{
    std::string plain;
    try {
        plain = AesDecryptText(aesText.toStdString(), AnsiBytes(key), KeySizeFor(bits));
    } catch (const std::exception &) {
        return QString();
    }
    const size_t end = plain.find('\0');
    if (end != std::string::npos)
        plain.resize(end);
    return CodePage::system().toUnicode(QByteArray::fromStdString(plain));
}
