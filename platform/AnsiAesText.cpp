#include "AnsiAesText.h"

#include "cipher/AES.h"

#include <QRegularExpression>

namespace {

bool IsAesText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{16}(?:[0-9A-F]{32})*$"));
    return form.match(text).hasMatch();
}

} // namespace

QString EncipherAesText(const QByteArray &plain, const QByteArray &keyText, int keySize)
{
    return QString::fromStdString(AesEncryptText(plain.toStdString(), keyText.toStdString(), keySize));
}

std::optional<QByteArray> DecipherAesText(const QString &aesText, const QByteArray &keyText, int keySize)
{
    if (!IsAesText(aesText))
        return std::nullopt;
    // The form rules out both errors of the cipher: too short, blocks not whole.
    std::string plain = AesDecryptText(aesText.toStdString(), keyText.toStdString(), keySize);
    const size_t end = plain.find('\0');
    if (end != std::string::npos)
        plain.resize(end);
    return QByteArray::fromStdString(plain);
}

QString EncipherAnsiText(const QString &text, const QString &keyText, int keySize, const CodePage &codePage)
{
    return EncipherAesText(codePage.fromUnicode(text), codePage.fromUnicode(keyText), keySize);
}

std::optional<QString> DecipherAnsiText(const QString &aesText, const QString &keyText, int keySize,
                                        const CodePage &codePage)
{
    const std::optional<QByteArray> plain = DecipherAesText(aesText, codePage.fromUnicode(keyText), keySize);
    if (!plain)
        return std::nullopt;
    return codePage.toUnicode(*plain);
}
