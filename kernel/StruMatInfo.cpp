/*
 * Keeps a material's slots in two arrays: texts indexed by slot number, and ints whose place
 * IntIndex looks up. The accessors check the slot's kind first, so a read of the wrong kind gives
 * an empty text or 0 and such a write is ignored.
 */
#include "StruMatInfo.h"

#include "ZqSerial.h"

namespace {

// Must cover the same slots as IsIntSlot, because Serialize uses the result as an index without
// testing for -1.
int IntIndex(int slot)
{
    switch (slot) {
    case 24:
        return 0;
    case 25:
        return 1;
    case StruMatInfo::kColType:
        return 2;
    default:
        return -1;
    }
}

} // namespace

StruMatInfo::StruMatInfo()
{
    ResetMatTextRecord();
}

QString StruMatInfo::GetText(int slot) const
{
    if (slot < 0 || slot >= kSlotCount || IsIntSlot(slot))
        return QString();
    return m_texts[static_cast<size_t>(slot)];
}

void StruMatInfo::SetText(int slot, const QString &text)
{
    if (slot >= 0 && slot < kSlotCount && !IsIntSlot(slot))
        m_texts[static_cast<size_t>(slot)] = text;
}

int StruMatInfo::GetInt(int slot) const
{
    const int i = IntIndex(slot);
    return i < 0 ? 0 : m_ints[static_cast<size_t>(i)];
}

void StruMatInfo::SetInt(int slot, int value)
{
    const int i = IntIndex(slot);
    if (i >= 0)
        m_ints[static_cast<size_t>(i)] = value;
}

bool StruMatInfo::IsSameMaterial(const StruMatInfo &other) const
{
    // Two freshly reset records compare as the same material, since both hold "-1" and an empty
    // slot 1.
    return m_texts[kMark] == other.m_texts[kMark] && m_texts[kMID] == other.m_texts[kMID];
}

void StruMatInfo::ResetMatTextRecord()
{
    for (QString &t : m_texts)
        t.clear();
    m_ints = {};
    m_texts[kMark] = QStringLiteral("-1");
    for (int slot : {21, 28, 29, 30, 32, 36})
        m_texts[static_cast<size_t>(slot)] = QStringLiteral("0");
    for (int slot : {34, 35})
        m_texts[static_cast<size_t>(slot)] = QStringLiteral("1");
}

void StruMatInfo::Serialize(CArchive &ar)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Ints are stored in slot order among the texts: text 23, ints 24 and 25, text 26.
        if (IsIntSlot(slot))
            ZqSerial::Io(ar, m_ints[static_cast<size_t>(IntIndex(slot))]);
        else
            ZqSerial::Io(ar, m_texts[static_cast<size_t>(slot)]);
    }
}
