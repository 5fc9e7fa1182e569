// Text values of DXF lines: code page 936 bytes to text, with an ASCII fast path, one shared
// text for a layer name that repeats, and the "\U+XXXX" escapes of characters outside the
// file's code page.
#pragma once

#include "platform/CodePage.h"

#include <QByteArray>
#include <QString>
#include <string_view>

class DxfTexts
{
public:
    static constexpr const char *kCodePage = "CP936";

    DxfTexts();

    QString Decode(std::string_view bytes) const;
    // The same bytes as the previous layer name give that same (shared) text.
    QString Layer(std::string_view bytes);

    // Every "\U+XXXX" (four hexadecimal digits, a UTF-16 unit) as its character; two escapes
    // of a surrogate pair give their one character. An escape of NUL or of a lone surrogate
    // stays as it is.
    static QString DecodeUnicodeEscapes(const QString &text);

    // Line bytes of a text; false when code page 936 cannot hold one of its characters.
    bool Encode(const QString &text, QByteArray &bytes) const;

private:
    CodePage m_codePage;
    QByteArray m_lastLayerBytes;
    QString m_lastLayer;
};
