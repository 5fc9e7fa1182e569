// A button with a bitmap in its left half and a bold label in its right half, a raised edge
// that lights up under the pointer and a dashed frame when selected. A left press sends
// WM_CTRL_CLICKED; the clicked signal follows on release.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/ZqTypes.h"

class CIconLabelButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CIconLabelButton(QWidget *parent = nullptr, int controlId = 0);

    bool m_bSelected = false;
    COLORREF m_crBack = 0x808080;
    COLORREF m_crLight = 0x99A8AC;
    COLORREF m_crDark = 0x99A8AC;
    QString m_strLabel;
    quint16 m_nBitmap = 0;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void mousePressEvent(QMouseEvent *event) override;
};
