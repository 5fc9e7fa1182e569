// The system's AES text over the text cipher: texts and key texts in the ANSI code page,
// key sizes in bits (128, 192 or 256).
#pragma once

#include <QString>

class Aes
{
public:
    Aes() = default;

    // The AES text (upper-case hexadecimal) of text; an unknown key size enciphers nothing.
    static QString StrCipher(const QString &text, const QString &key, int bits);
    // The deciphered text up to its zero fill; empty for a text that is no AES text.
    static QString StrInvCipher(const QString &aesText, const QString &key, int bits);
};
