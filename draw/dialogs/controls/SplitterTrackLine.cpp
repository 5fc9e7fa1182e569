/*
 * Lays a widget over the whole parent and paints just the two lines; Place stores the position
 * that the next paint event reads.
 */
#include "SplitterTrackLine.h"

#include <QPainter>

SplitterTrackLine::SplitterTrackLine(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
}

void SplitterTrackLine::Place(bool vertical, int coordinate, int spanFrom, int spanTo)
{
    m_bVertical = vertical;
    m_nCoordinate = coordinate;
    m_nSpanFrom = spanFrom;
    m_nSpanTo = spanTo;
    // Refitted at each call, as the parent may have changed size since the last one.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void SplitterTrackLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(200, 200, 200));
    for (const int side : {-1, 1}) {
        // Coordinate 100 draws at 99 and 101 and leaves 100 itself unpainted.
        const int at = m_nCoordinate + side;
        if (m_bVertical)
            painter.drawLine(at, m_nSpanFrom, at, m_nSpanTo);
        else
            painter.drawLine(m_nSpanFrom, at, m_nSpanTo, at);
    }
}
