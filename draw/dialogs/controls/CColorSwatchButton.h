// A button filled with one colour inside a white frame; a click gives the ordinary clicked
// signal, on which the dialog opens its colour chooser and sets the new colour.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/ZqTypes.h"

class CColorSwatchButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CColorSwatchButton(QWidget *parent = nullptr, int controlId = 0);

    // Takes the place of the parent's control of that number and keeps the colour; false,
    // the colour unchanged, when the parent has no such control.
    bool Attach(int controlId, QWidget *parent, COLORREF colour);
    bool SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;

private:
    COLORREF m_crColor = 0x0000FF;
};
