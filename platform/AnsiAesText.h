#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The suite's AES text over the text cipher (cipher/AES.h), for bytes and for texts in an
// ANSI code page. Key sizes are the cipher's (AesKeySize128, AesKeySize192, AesKeySize256);
// another key size enciphers nothing (the length field alone) and deciphers nothing.
QString EncipherAesText(const QByteArray &plain, const QByteArray &keyText, int keySize);
// The plain bytes up to their first zero byte (the block fill); nullopt for a text that is
// not upper-case hexadecimal of the length field and whole blocks.
std::optional<QByteArray> DecipherAesText(const QString &aesText, const QByteArray &keyText, int keySize);

// The same for a text and a key text in the code page.
QString EncipherAnsiText(const QString &text, const QString &keyText, int keySize,
                         const CodePage &codePage = CodePage::system());
std::optional<QString> DecipherAnsiText(const QString &aesText, const QString &keyText, int keySize,
                                        const CodePage &codePage = CodePage::system());
