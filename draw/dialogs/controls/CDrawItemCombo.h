// The row-line combo box: each entry shows the sample of a row-line type; a choice sends
// WM_COMBO_SELECTED with the type and the control number.
#pragma once

#include "COwnerDrawComboBase.h"

class CDrawItemCombo : public COwnerDrawComboBase
{
    Q_OBJECT

public:
    using COwnerDrawComboBase::COwnerDrawComboBase;

    int AddItem(int type);

    int m_nSelected = 0;

protected:
    void OnSelChange(int index) override;
};
