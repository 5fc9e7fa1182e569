#include "CDrawItemCombo.h"

#include "CRowLineStyle.h"
#include "ControlMessages.h"
#include "OwnerDraw.h"

int CDrawItemCombo::AddItem(int type)
{
    return AddItemObject(new CRowLineStyle(type));
}

void CDrawItemCombo::OnSelChange(int index)
{
    const auto *item = dynamic_cast<const CRowLineStyle *>(ItemObject(index));
    if (!item)
        return;
    m_nSelected = item->m_nType;
    ControlNotify(WM_COMBO_SELECTED, m_nSelected, ControlNumber(this));
}
