// Text values of DXF lines: code page 936 bytes to text, with an ASCII fast path, and one shared
// text for a layer name that repeats.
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

    // Line bytes of a text; false when code page 936 cannot hold one of its characters.
    bool Encode(const QString &text, QByteArray &bytes) const;

private:
    CodePage m_codePage;
    QByteArray m_lastLayerBytes;
    QString m_lastLayer;
};
