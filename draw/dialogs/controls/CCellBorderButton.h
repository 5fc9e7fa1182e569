// A cell whose border lights up under the pointer (white upper left, RGB(172, 168, 153) lower
// right) and falls back to its resting colour on leaving; a left press sends WM_CTRL_CLICKED
// to the parent without the default handling (no clicked signal).
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/ZqTypes.h"

class CCellBorderButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    static constexpr COLORREF HoverLight = 0xFFFFFF;
    static constexpr COLORREF HoverShadow = 0x99A8AC;

    using COwnerDrawButton::COwnerDrawButton;

    COLORREF m_crUpperLeft = 0;
    COLORREF m_crLowerRight = 0;

protected:
    // The border colour while the pointer is away.
    virtual COLORREF RestingBorder() const = 0;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void mousePressEvent(QMouseEvent *event) override;
};
