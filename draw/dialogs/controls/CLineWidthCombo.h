// The pen-style combo box of the line-style dialog: a choice only records the pen style and
// its dash lengths, which the dialog reads.
#pragma once

#include "COwnerDrawComboBase.h"

#include <optional>
#include <utility>

class CLineWidthCombo : public COwnerDrawComboBase
{
    Q_OBJECT

public:
    using COwnerDrawComboBase::COwnerDrawComboBase;

    int AddItem(int penStyle, const QString &text, std::optional<std::pair<int, int>> dashes = std::nullopt);

    int m_nPenStyle = 0;
    int m_nDashA = 5;
    int m_nDashB = 5;

protected:
    void OnSelChange(int index) override;
};
