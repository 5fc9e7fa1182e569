#include "CMenuInfo.h"

int CMenuInfo::operator=(const CMenuInfo &other)
{
    m_entries = other.m_entries;
    return GetSize();
}

void CMenuInfo::AddInfo(int count, const int commands[], const int bitmaps[], const QString texts[])
{
    if (!commands || !bitmaps || !texts)
        return;
    for (int i = 0; i < count; ++i)
        AddInfo(commands[i], bitmaps[i], texts[i]);
}

void CMenuInfo::AddInfo(int command, int bitmap, const QString &text)
{
    m_entries.append(Entry{command, bitmap, text});
}

const CMenuInfo::Entry *CMenuInfo::At(int index) const
{
    return index >= 0 && index < m_entries.size() ? &m_entries[index] : nullptr;
}

int CMenuInfo::GetCmdID(int index) const
{
    const Entry *entry = At(index);
    return entry ? entry->command : 0;
}

int CMenuInfo::GetBitmapID(int index) const
{
    const Entry *entry = At(index);
    return entry ? entry->bitmap : 0;
}

QString CMenuInfo::GetTextStr(int index) const
{
    const Entry *entry = At(index);
    return entry ? entry->text : QString();
}
