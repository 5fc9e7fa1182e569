/*
 * Paints a colour card cell by hand and keeps its mark and hover state. The mouse handlers change
 * m_nMark or m_bHover and request a repaint, and paintEvent draws everything from the public
 * members. SetRGBText keeps the RGB text and the patch colour in step; the other members are plain
 * values that trigger no repaint when assigned.
 */
#include "CPantoneSwatch.h"

#include "ColourTexts.h"

#include "kernel/ZqPaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMarkSize = 18;

// The mark picture: an empty box, ticked when marked.
void DrawMark(QPainter &painter, bool marked)
{
    const QRect box(1, 1, kMarkSize - 3, kMarkSize - 3);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (!marked)
        return;
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 12), QPoint(13, 4)}));
}

} // namespace

CPantoneSwatch::CPantoneSwatch(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setAttribute(Qt::WA_Hover);
}

// Red goes to the lowest byte: "255,128,0" gives 0x0080FF. A value beyond a byte wraps, so 300
// becomes 44 and -1 becomes 255. In "10,20,3,0" the last parts join to "30", so blue is 30.
COLORREF CPantoneSwatch::PatchColourOf(const QString &rgb)
{
    const QStringList parts = rgb.split(QLatin1Char(','));
    int channels[3] = {0, 0, 0};
    for (int part = 0; part < 3 && part < parts.size(); ++part) {
        // The third part takes whatever follows the later commas, read up to its first non-digit.
        const QString text = part < 2 ? parts[part] : parts.mid(2).join(QString());
        int value = 0;
        int at = 0;
        const QString trimmed = text.trimmed();
        bool negative = false;
        if (at < trimmed.size() && (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+')))
            negative = trimmed[at++] == QLatin1Char('-');
        for (; at < trimmed.size() && trimmed[at].isDigit(); ++at)
            value = value * 10 + trimmed[at].digitValue();
        channels[part] = negative ? -value : value;
    }
    return COLORREF(channels[0] & 0xFF) | COLORREF(channels[1] & 0xFF) << 8 |
           COLORREF(channels[2] & 0xFF) << 16;
}

// Assigning m_strRGB directly would leave the patch in its former colour, since paintEvent fills
// it from m_crPatch.
void CPantoneSwatch::SetRGBText(const QString &rgb)
{
    m_strRGB = rgb;
    m_crPatch = PatchColourOf(rgb);
}

void CPantoneSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area.adjusted(0, 0, -1, -1),
                     ZqPaint::ToQColor(m_bHover ? HoverBackground : NormalBackground));
    DrawMark(painter, m_nMark != 0);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent turns 2, 60, 72 and 84 into the tops of
    // the text lines.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(22, 2 + ascent, m_strColorEN);
    // A QRect built from two corners includes both, so the patch covers 40 rows, 20 to 59, and
    // ends just above the text at 60.
    painter.fillRect(
        QRect(QPoint(area.left() + 5, area.top() + 20), QPoint(area.right() - 5, area.top() + 59)),
        ZqPaint::ToQColor(m_crPatch));
    painter.drawText(2, 60 + ascent, ColourText(61986) + m_strNewPantoneNo);
    painter.drawText(2, 72 + ascent, QStringLiteral("CMYK: ") + m_strCMYK);
    painter.drawText(2, 84 + ascent, QStringLiteral("RGB: ") + m_strRGB);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void CPantoneSwatch::enterEvent(QEnterEvent *event)
{
    m_bHover = 1;
    update();
    QPushButton::enterEvent(event);
}

void CPantoneSwatch::leaveEvent(QEvent *event)
{
    m_bHover = 0;
    update();
    QPushButton::leaveEvent(event);
}

// The mark flips on the press, not on the release. A double click flips it twice, because QWidget
// passes the second press here as well.
void CPantoneSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_nMark = m_nMark ? 0 : 1;
        update();
    }
    QPushButton::mousePressEvent(event);
}
