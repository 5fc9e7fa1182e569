// The inch-fraction popup (dialog 470) a length box opens at its decimal-point key in an inch
// unit: sixteen picture buttons, the fifteen sixteenth-inch fractions and a decimal point, in
// two columns. It opens modally with its top-left corner at the cursor; a click leaves the
// button's text alone in CZqMeasure::m_strlen and closes it with OK, Escape leaves the text.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CInchFractionDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 470;

    struct FractionButton
    {
        int id;
        const char *text;
        // Pictures while the pointer is over the button and otherwise.
        int bitmapIn;
        int bitmapOut;
    };
    // The buttons, left column top to bottom, then the right column.
    static const FractionButton Buttons[16];

    explicit CInchFractionDlg(QWidget *parent = nullptr);

    // Clicks the button of that control number (1042-1046, 1100-1110).
    bool ClickControl(int id);

protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
