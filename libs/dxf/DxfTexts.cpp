#include "DxfTexts.h"

#include "CQoDXFEntity.h"

#include <algorithm>

namespace {

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr qsizetype kEscapeLength = 7;

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The UTF-16 unit of the escape at position i, or 0 when none stands there.
char16_t EscapeAt(const QString &text, qsizetype i)
{
    if (i + kEscapeLength > text.size() || text[i] != QLatin1Char('\\') || text[i + 1] != QLatin1Char('U') ||
        text[i + 2] != QLatin1Char('+'))
        return 0;
    char16_t unit = 0;
    for (qsizetype k = i + 3; k < i + kEscapeLength; ++k) {
        const int digit = HexDigit(text[k].unicode());
        if (digit < 0)
            return 0;
        unit = char16_t(unit * 16 + digit);
    }
    return unit;
}

} // namespace

QString DxfTexts::DecodeUnicodeEscapes(const QString &text)
{
    if (!text.contains(QStringLiteral("\\U+")))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = EscapeAt(text, i);
        if (QChar::isHighSurrogate(unit)) {
            const char16_t low = EscapeAt(text, i + kEscapeLength);
            if (QChar::isLowSurrogate(low)) {
                decoded.append(QChar(unit)).append(QChar(low));
                i += 2 * kEscapeLength;
                continue;
            }
        } else if (unit != 0 && !QChar::isSurrogate(unit)) {
            decoded.append(QChar(unit));
            i += kEscapeLength;
            continue;
        }
        decoded.append(text[i++]);
    }
    return decoded;
}

DxfTexts::DxfTexts() : m_codePage(kCodePage), m_lastLayer(CQoDXFEntity::DefaultLayer()) {}

QString DxfTexts::Decode(std::string_view bytes) const
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return m_codePage.toUnicode(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

QString DxfTexts::Layer(std::string_view bytes)
{
    if (bytes == "0")
        return CQoDXFEntity::DefaultLayer();
    if (std::string_view(m_lastLayerBytes.constData(), size_t(m_lastLayerBytes.size())) != bytes) {
        m_lastLayerBytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
        m_lastLayer = Decode(bytes);
    }
    return m_lastLayer;
}

bool DxfTexts::Encode(const QString &text, QByteArray &bytes) const
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        bytes = text.toLatin1();
        return true;
    }
    bool complete = true;
    bytes = m_codePage.fromUnicode(text, &complete);
    return complete;
}
