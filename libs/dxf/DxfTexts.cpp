#include "DxfTexts.h"

#include "CQoDXFEntity.h"

#include <algorithm>

namespace {

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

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
