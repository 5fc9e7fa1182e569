// The curve combo box: entries 0 to 22 show the curve bands; a choice sends
// WM_COMBO_SELECTED with the band number and the control number.
#pragma once

#include "COwnerDrawComboBase.h"

class COwnerDrawCombo : public COwnerDrawComboBase
{
    Q_OBJECT

public:
    using COwnerDrawComboBase::COwnerDrawComboBase;

    int AddItem(int band);

    int m_nSelected = 0;

protected:
    void OnSelChange(int index) override;
};
