/*
 * Paints a button face that samples a line, taken from a line style or from a pattern block as
 * m_nMode chooses. The setters only store their data; DrawItem reads it at the next paint,
 * together with the selection flag that decides between the red frame and the cell border.
 */
#include "CLineSampleButton.h"

#include "OwnerDraw.h"

#include <QPainter>

namespace {

constexpr quint32 SampleGrey = 0xFFBCBCBC;

// Alpha is masked off, so 0x00BCBCBC counts as the grey too.
bool IsSampleGrey(quint32 argb)
{
    return (argb & 0x00FFFFFF) == (SampleGrey & 0x00FFFFFF);
}

} // namespace

CLineSampleButton::CLineSampleButton(QWidget *parent, int controlId) : CCellBorderButton(parent, controlId) {}

void CLineSampleButton::SetLineStyle(const LineStyle &style)
{
    if (&style == &m_lineStyle)
        return;
    m_lineStyle = style;
    // A negative length would make mid return the whole list, so the default count of -1 is raised
    // to 0 and leaves no dashes.
    m_lineStyle.dashes = style.dashes.mid(0, qMax(0, style.count));
}

void CLineSampleButton::SetLineParams(const PatternBlock &block)
{
    m_block = block;
}

void CLineSampleButton::DrawLineStyle(QPainter &painter, QPoint from, QPoint to) const
{
    // The default width of -1 gives -2 here, and no line is drawn.
    const qreal width = 2.0 * m_lineStyle.width;
    if (width <= 0)
        return;
    QPen pen(ColorOfArgb(m_lineStyle.colour), width);
    pen.setCapStyle(Qt::FlatCap);
    if (m_lineStyle.dashStyle == 5 && !m_lineStyle.dashes.isEmpty()) {
        QVector<qreal> pattern(m_lineStyle.dashes.begin(), m_lineStyle.dashes.end());
        // Qt wants an even number of entries: 3, 1, 2 becomes 3, 1, 2, 2.
        if (pattern.size() % 2 != 0)
            pattern.append(pattern.last());
        pen.setDashPattern(pattern);
    } else if (const QVector<qreal> pattern = GdiPlusDashPattern(m_lineStyle.dashStyle); !pattern.isEmpty()) {
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void CLineSampleButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const ItemRect r = ItemRect::of(itemRect).shrunk(2);
    const int m = r.top + (r.bottom - r.top) / 2;
    // A line in the sample grey would vanish on the usual ground, so it gets a white one.
    painter.fillRect(r.toRect(),
                     IsSampleGrey(m_lineStyle.colour) ? QColor(Qt::white) : ColorOfArgb(SampleGrey));
    const QPoint from(r.left + 5, m);
    const QPoint to(r.right - 5, m);
    if (m_nMode == 0)
        DrawLineStyle(painter, from, to);
    else if (m_nMode == 1)
        DrawPattern(painter, BlockPattern(m_block, from, to));
    if (m_bSelected) {
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r.left - 1, r.top - 1, r.width() + 2, r.height() + 2));
    } else {
        DrawCellBorder(painter, r, m_crUpperLeft, m_crLowerRight);
    }
}
