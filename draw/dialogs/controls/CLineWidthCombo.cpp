/*
 * Fills the list with pen-style entries and copies the chosen one's style and dash lengths into
 * public fields, without sending a message.
 */
#include "CLineWidthCombo.h"

#include "CPenStyleItem.h"

int CLineWidthCombo::AddItem(int penStyle, const QString &text, std::optional<std::pair<int, int>> dashes)
{
    // An entry without dashes holds lengths 0 and 0, and choosing it replaces the initial 5 and 5.
    if (dashes)
        return AddItemObject(new CPenStyleItem(penStyle, text, dashes->first, dashes->second));
    return AddItemObject(new CPenStyleItem(penStyle, text));
}

void CLineWidthCombo::OnSelChange(int index)
{
    const auto *item = dynamic_cast<const CPenStyleItem *>(ItemObject(index));
    if (!item)
        return;
    m_nPenStyle = item->m_nPenStyle;
    m_nDashA = item->m_nDashA;
    m_nDashB = item->m_nDashB;
}
