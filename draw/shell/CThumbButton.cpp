/*
 * Draws a small picture of an open document on a button and brings that document to the front on a
 * left click. Painting and clicking both fetch the document through Document, which gives null
 * once it is no longer open, so a button left behind by a closed document draws nothing and
 * ignores left clicks.
 */
#include "CThumbButton.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DocumentFrames.h"

#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "kernel/CZqBase.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqImageExport.h"
#include "kernel/ZqPaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A COLORREF keeps red in the low byte, so this is red D0, green D4, blue DD; the two colours
// below are in ARGB order instead.
constexpr COLORREF FaceColour = 0xDDD4D0;
constexpr quint32 BaseLineColour = 0xFFC8C8C8;
constexpr quint32 SelectionColour = 0xFF3494E7;

} // namespace

CThumbButton::CThumbButton(QWidget *parent, int controlId) : COwnerDrawButton(parent, controlId)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CThumbButton::SetDocument(CSketchloomDoc *document)
{
    m_pDocument = document;
    update();
}

CSketchloomDoc *CThumbButton::Document() const
{
    return IsOpenDocument(m_pDocument) ? m_pDocument.data() : nullptr;
}

void CThumbButton::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CThumbButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    CSketchloomDoc *document = Document();
    if (!document)
        return;
    painter.fillRect(itemRect, ZqPaint::ToQColor(FaceColour));
    const QRect page = itemRect.adjusted(5, 5, -5, -5);
    painter.fillRect(page, QColor::fromRgba(ToArgb(theApp.m_settings.BKGClr)));
    painter.setPen(QPen(QColor::fromRgba(BaseLineColour), 3));
    painter.drawLine(itemRect.left(), itemRect.bottom() - 1, itemRect.right(), itemRect.bottom() - 1);
    if (m_bSelected) {
        painter.setPen(QPen(QColor::fromRgba(SelectionColour), 3));
        painter.drawRect(itemRect.adjusted(1, 1, -2, -2));
    }
    CZqLayer &layer = document->Layer();
    const ZQRECT extent = layer.GetExternalRect();
    // An empty drawing has no extent to scale from, so it shows just the page and the frame.
    if (!ZqGeom::HasExtent(extent))
        return;
    painter.save();
    painter.setClipRect(page);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Fits the drawing into a rectangle two pixels inside the page and combines this with the
    // painter's present transform, which restore brings back afterwards.
    painter.setTransform(ZqImageExport::FitTransform(extent, QRectF(itemRect.adjusted(7, 7, -7, -7)), 0.0),
                         true);
    layer.DaoDraw(&painter, 1.0, ZQRECT{});
    painter.restore();
}

void CThumbButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        COwnerDrawButton::mousePressEvent(event);
        return;
    }
    CSketchloomDoc *document = Document();
    if (!document)
        return;
    ActivateDocumentFrames(document);
    // The clicked document's mark line colour becomes the program's current one, in the shared
    // kernel value and in the settings alike. This comes before the notification, so its receiver
    // already finds the new colour.
    CZqBase::m_crDaoJMX = document->Layer().GetMarkLineColor();
    theApp.m_settings.JMColorSet = CZqBase::m_crDaoJMX;
    ControlNotify(WM_DOC_THUMB_CLICKED, GetDlgCtrlID(), 0);
    COwnerDrawButton::mousePressEvent(event);
}
