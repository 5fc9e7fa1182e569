// The inch-fraction pop-up (dialog 470) a length edit opens at its decimal-point key in an
// inch unit: sixteen buttons, the fifteen sixteenth-inch fractions and a decimal point; a
// click leaves the button's text alone in CZqMeasure::m_strlen and closes it with OK. The
// buttons show their texts; the pictures of the program's bitmap resources are not carried.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CInchFractionDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 470;

    explicit CInchFractionDlg(QWidget *parent = nullptr);

    // Clicks the button of that control number (1042-1046, 1100-1110).
    bool ClickControl(int id);

protected:
    bool OnInitDialog() override;
};
