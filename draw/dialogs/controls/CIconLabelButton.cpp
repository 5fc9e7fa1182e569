#include "CIconLabelButton.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "guikit/BitmapResource.h"
#include "kernel/ZqFontMapping.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr COLORREF EdgeGrey = 0x99A8AC;
constexpr COLORREF EdgeLit = 0xFFFFFF;
constexpr quint32 MiddleLine = 0xFFACA899;

} // namespace

CIconLabelButton::CIconLabelButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId) {}

void CIconLabelButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const ItemRect r = ItemRect::of(itemRect).shrunk(2);
    painter.fillRect(r.toRect(), ColorOfRef(m_crBack));
    if (m_bSelected)
        DrawDashedFrame(painter, r, Qt::black);
    else
        DrawCellBorder(painter, r, m_crLight, m_crDark);
    const int half = r.width() / 2;
    const QImage bitmap = m_nBitmap ? LoadBitmapResource(m_nBitmap) : QImage();
    if (!bitmap.isNull())
        painter.drawImage(
            QPoint(r.left + (half - bitmap.width()) / 2, r.top + (r.bottom - bitmap.height() - r.top) / 2),
            bitmap);
    DrawWideLine(painter, ColorOfArgb(MiddleLine), QPointF(r.left + half, r.top),
                 QPointF(r.left + half, r.bottom));
    QFont font(SystemFontFamily(QStringLiteral("Arial")));
    font.setPointSize(10);
    font.setBold(true);
    painter.save();
    const QRect labelRect(r.left + half, r.top, half, r.height());
    painter.setClipRect(labelRect);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(labelRect, Qt::AlignCenter, m_strLabel);
    painter.restore();
}

void CIconLabelButton::OnMouseEnter()
{
    m_crLight = EdgeLit;
    m_crDark = EdgeGrey;
}

void CIconLabelButton::OnMouseLeave()
{
    m_crLight = EdgeGrey;
}

void CIconLabelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ControlNotify(WM_CTRL_CLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
