/*
 * Draws a list entry as a horizontal black sample line over the highlight or base colour of the
 * application palette. The entry's text is stored but not drawn.
 */
#include "CPenStyleItem.h"

#include "OwnerDraw.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// The GDI pen styles as Qt draws them.
Qt::PenStyle QtPenStyle(int penStyle)
{
    switch (penStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    // 0 ends up here as well; 7 does not arrive, because DrawItem handles it first.
    default:
        return Qt::SolidLine;
    }
}

} // namespace

void CPenStyleItem::DrawItem(QPainter &painter, const QRect &rect, bool selected) const
{
    painter.fillRect(rect, QApplication::palette().color(selected ? QPalette::Highlight : QPalette::Base));
    const ItemRect r = ItemRect::of(rect);
    const int m = (r.top + r.bottom) / 2;
    QPen pen(Qt::black, 2);
    pen.setCapStyle(Qt::FlatCap);
    int length = 180;
    if (m_nPenStyle == UserStyle) {
        // Qt counts dash lengths in pen widths: with this pen of 2, lengths 5 and 5 give 10 pixels
        // on and 10 off. Unless both are positive, the line stays solid.
        if (m_nDashA > 0 && m_nDashB > 0)
            pen.setDashPattern({qreal(m_nDashA), qreal(m_nDashB)});
        length = 140;
    } else {
        pen.setStyle(QtPenStyle(m_nPenStyle));
    }
    painter.save();
    painter.setPen(pen);
    painter.drawLine(r.left, m, r.left + length, m);
    painter.restore();
}
