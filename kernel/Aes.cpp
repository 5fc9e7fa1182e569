#include "Aes.h"

#include "cipher/AES.h"
#include "platform/AnsiAesText.h"

QString Aes::StrCipher(const QString &text, const QString &key, int bits)
{
    return EncipherAnsiText(text, key, AesKeySizeOfBits(bits));
}

QString Aes::StrInvCipher(const QString &aesText, const QString &key, int bits)
{
    return DecipherAnsiText(aesText, key, AesKeySizeOfBits(bits)).value_or(QString());
}
