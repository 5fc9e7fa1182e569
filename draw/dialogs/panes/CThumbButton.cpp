/*
 * Draws one open drawing as a thumbnail and turns a left press on it into an activation request to
 * the pane host. The stored document pointer is looked up among the host's open drawings at each
 * paint, press and Document() call, so a closed drawing counts as none without the panel resetting
 * the pointer.
 */
#include "CThumbButton.h"

#include "LayerPreview.h"
#include "PaneHost.h"

#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/views/base/CQoViewDocument.h"

#include <QMouseEvent>
#include <QPainter>

CThumbButton::CThumbButton(PaneHost &host, QWidget *parent, int controlId)
    : COwnerDrawButton(parent, controlId), m_host(host)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CThumbButton::SetDocument(CQoViewDocument *document)
{
    m_pDocument = document;
    update();
}

CQoViewDocument *CThumbButton::Document() const
{
    return DrawingIndex() >= 0 ? m_pDocument : nullptr;
}

void CThumbButton::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

int CThumbButton::DrawingIndex() const
{
    return m_pDocument ? m_host.IndexOf(m_pDocument) : -1;
}

void CThumbButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const int index = DrawingIndex();
    // The document is dereferenced below only once the host has found it in its list.
    if (index < 0)
        return;
    const ItemRect item = ItemRect::of(itemRect);
    painter.fillRect(itemRect, ColorOfRef(0xDDD4D0));
    const QColor background = ColorOfArgb(ToArgb(m_pDocument->Host().BackgroundColor()));
    painter.fillRect(item.shrunk(5).toRect(), background);
    painter.setBackground(background);
    painter.setPen(QPen(ColorOfArgb(0xFFC8C8C8), 3));
    painter.drawLine(QPointF(item.left, item.bottom - 1), QPointF(item.right, item.bottom - 1));
    if (m_bSelected) {
        painter.setPen(QPen(ColorOfArgb(0xFF3494E7), 3));
        painter.drawRect(itemRect);
    }
    const ItemRect client = ItemRect::of(rect());
    // The layer is fitted 7 pixels in but may draw out to 5, the edge of the background, which
    // leaves room for line widths.
    DrawLayerPreviews(painter, m_host.Drawing(index).toolViews, client.shrunk(7), client.shrunk(5));
}

void CThumbButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = DrawingIndex();
        if (index < 0)
            return;
        // The activation comes first, so the receiver of the notification is told after the switch
        // was asked for.
        m_host.ActivateDrawing(index);
        ControlNotify(WM_DOC_THUMB_CLICKED, GetDlgCtrlID(), 0);
    }
    COwnerDrawButton::mousePressEvent(event);
}
