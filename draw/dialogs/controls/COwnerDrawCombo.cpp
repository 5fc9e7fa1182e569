/*
 * Lists curve bands as entry objects; a choice stores the band before the message goes out, so a
 * handler reading m_nSelected finds the new one.
 */
#include "COwnerDrawCombo.h"

#include "CComboImageItem.h"
#include "ControlMessages.h"
#include "OwnerDraw.h"

int COwnerDrawCombo::AddItem(int band)
{
    return AddItemObject(new CComboImageItem(band));
}

void COwnerDrawCombo::OnSelChange(int index)
{
    const auto *item = dynamic_cast<const CComboImageItem *>(ItemObject(index));
    if (!item)
        return;
    m_nSelected = item->m_nBand;
    ControlNotify(WM_COMBO_SELECTED, m_nSelected, ControlNumber(this));
}
