#include "CColorSwatchButton.h"

#include "OwnerDraw.h"

#include <QPainter>

CColorSwatchButton::CColorSwatchButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId)
{
}

bool CColorSwatchButton::Attach(int controlId, QWidget *parent, COLORREF colour)
{
    if (!TakeControlPlace(this, controlId, parent))
        return false;
    m_crColor = colour;
    return true;
}

bool CColorSwatchButton::SetColor(COLORREF colour)
{
    m_crColor = colour;
    update();
    return true;
}

void CColorSwatchButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    painter.fillRect(itemRect, ColorOfRef(m_crColor));
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(itemRect.adjusted(0, 0, -1, -1));
}
