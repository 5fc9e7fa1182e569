#include "CRowLineStyle.h"

#include "LinePatterns.h"
#include "OwnerDraw.h"
#include "RowLineSample.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

CRowLineStyle::CRowLineStyle(const CRowLineStyle &other)
    : CComboItem(), m_nType(other.m_nType), m_dSpacing(other.m_dSpacing), m_dLength(other.m_dLength),
      m_dAngle(other.m_dAngle)
{
    CopyValuesFrom(other);
}

CRowLineStyle &CRowLineStyle::operator=(const CRowLineStyle &other)
{
    m_nType = other.m_nType;
    m_dSpacing = other.m_dSpacing;
    m_dLength = other.m_dLength;
    m_dAngle = other.m_dAngle;
    if (this != &other) {
        delete[] m_pValues;
        m_pValues = nullptr;
        CopyValuesFrom(other);
    }
    return *this;
}

CRowLineStyle::~CRowLineStyle()
{
    delete[] m_pValues;
}

void CRowLineStyle::CopyValuesFrom(const CRowLineStyle &other)
{
    m_nCount = other.m_nCount;
    if (m_nCount > 0) {
        m_pValues = new qint32[m_nCount];
        std::copy(other.m_pValues, other.m_pValues + m_nCount, m_pValues);
    }
}

void CRowLineStyle::Set(int type, int spacing, int length, int angle)
{
    m_nType = type;
    m_dSpacing = spacing;
    m_dLength = length;
    m_dAngle = angle;
}

void CRowLineStyle::DrawSample(QPainter &painter, const QRect &rect, bool selected) const
{
    const QPalette palette = QApplication::palette();
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const ItemRect r = ItemRect::of(rect);
    const QVector<QLine> segments = RowLineSegments(m_nType, r);
    if (!segments.isEmpty()) {
        painter.save();
        QPen pen(Qt::black, 2);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLines(segments);
        painter.restore();
        return;
    }
    const int m = (r.top + r.bottom) / 2;
    const QPoint from(r.left + 5, m);
    const QPoint to(r.right - 5, m);
    switch (m_nType) {
    case 6:
    case 7:
    case 8:
        DrawPattern(painter, ParallelLines(m_nType - 4, from, to));
        break;
    case 9:
        DrawPattern(painter, DoubleWave(8, 6, from, to));
        break;
    case 10:
        DrawPattern(painter, Ladder(8, 10, from, to));
        break;
    case 11:
        DrawPattern(painter, SquareWave(8, 10, 10, from, to));
        break;
    default:
        break;
    }
}

void CRowLineStyle::DrawItem(QPainter &painter, const QRect &rect, bool selected) const
{
    DrawSample(painter, rect, selected);
}
