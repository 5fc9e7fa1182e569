#include "CPartStatistics.h"

void CPartStatistics::CollectFittings()
{
    m_entries.clear();
}

void CPartStatistics::CollectProcessParts()
{
    m_entries.clear();
}

StruPartStatInfo CPartStatistics::GetFittingEntry(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : StruPartStatInfo();
}
