/*
 * Common ground of the owner-drawn controls: notifications to the parent, colour conversion, and
 * drawing helpers. A notification travels as a ControlNotifyEvent, either delivered at once or
 * queued. Colours arrive as COLORREF, with red in the low byte, and pass through ToArgb to become
 * a QColor. Some drawing helpers restore the painter, while the line and frame helpers leave their
 * pen set.
 */
#include "OwnerDraw.h"
#include "AlignedFit.h"

#include "ControlId.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QWidget>

ControlNotifyEvent::ControlNotifyEvent(int message, qint64 wParam, qint64 lParam)
    : QEvent(eventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type ControlNotifyEvent::eventType()
{
    // Registered once and kept, so sender and receiver compare against the same number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void SendControlNotify(QWidget *control, int message, qint64 wParam, qint64 lParam)
{
    if (QWidget *parent = control->parentWidget()) {
        // sendEvent returns only after delivery, so the event can live on the stack and lParam may
        // point at the caller's locals.
        ControlNotifyEvent event(message, wParam, lParam);
        QCoreApplication::sendEvent(parent, &event);
    }
}

void PostControlNotify(QWidget *control, int message, qint64 wParam, qint64 lParam)
{
    if (QWidget *parent = control->parentWidget())
        QCoreApplication::postEvent(parent, new ControlNotifyEvent(message, wParam, lParam));
}

int ControlNumber(const QWidget *control)
{
    return ControlId(control).value_or(0);
}

quint32 ToArgb(COLORREF colour)
{
    const quint32 red = colour & 0xFF;
    const quint32 green = (colour >> 8) & 0xFF;
    const quint32 blue = (colour >> 16) & 0xFF;
    // 0xDCDCC8 has red C8, green DC and blue DC and becomes 0xFFC8DCDC, always opaque.
    return 0xFF000000u + red * 65536 + green * 256 + blue;
}

QColor ColorOfRef(COLORREF colour)
{
    return ColorOfArgb(ToArgb(colour));
}

QColor ColorOfArgb(quint32 argb)
{
    return QColor::fromRgba(argb);
}

QRectF FitInside(double pictureWidth, double pictureHeight, double left, double top, double right,
                 double bottom)
{
    return FitInsideAligned(pictureWidth, pictureHeight, left, top, right, bottom, FitAlign::Centre);
}

ItemRect ItemRect::of(const QRect &rect)
{
    // QRect::right() is left + width - 1, whereas these edges are exclusive: a rectangle 10 wide
    // at 0 gets right = 10.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QVector<qreal> GdiPlusDashPattern(int dashStyle)
{
    switch (dashStyle) {
    case 1:
        return {3, 1};
    case 2:
        return {1, 1};
    case 3:
        return {3, 1, 1, 1};
    case 4:
        return {3, 1, 1, 1, 1, 1};
    default:
        return {};
    }
}

QFont PixelFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void DrawTextAt(QPainter &painter, const QFont &font, const QColor &colour, QPointF topLeft,
                const QString &text)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // The oversized box serves only to anchor the text at its top left; its far edges are not
    // meant to limit it.
    painter.drawText(QRectF(topLeft, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     text);
    painter.restore();
}

void DrawWideLine(QPainter &painter, const QColor &colour, QPointF from, QPointF to)
{
    QPen pen(colour, 2);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void DrawCellBorder(QPainter &painter, const ItemRect &r, COLORREF upperLeft, COLORREF lowerRight)
{
    const QColor light = ColorOfRef(upperLeft);
    const QColor dark = ColorOfRef(lowerRight);
    // Each 2-pixel line is centred 1 pixel outside the cell, so the border surrounds the content
    // without covering it. The dark lines come last and win the bottom left and top right corners.
    DrawWideLine(painter, light, QPointF(r.left - 1, r.top - 2), QPointF(r.left - 1, r.bottom + 2));
    DrawWideLine(painter, light, QPointF(r.right + 2, r.top - 1), QPointF(r.left - 2, r.top - 1));
    DrawWideLine(painter, dark, QPointF(r.left - 2, r.bottom + 1), QPointF(r.right + 2, r.bottom + 1));
    DrawWideLine(painter, dark, QPointF(r.right + 1, r.top - 2), QPointF(r.right + 1, r.bottom + 2));
}

void DrawDashedFrame(QPainter &painter, const ItemRect &r, const QColor &colour)
{
    QPen pen(colour, 2);
    // At pen width 2 the pattern 3, 1 means dashes of 6 pixels and gaps of 2; the flat cap keeps
    // the dashes from growing into the gaps.
    pen.setDashPattern(GdiPlusDashPattern(1));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(r.left - 1, r.top - 1, r.width() + 2, r.height() + 2));
}

QImage DecodePicture(const QByteArray &stream)
{
    return stream.isEmpty() ? QImage() : QImage::fromData(stream);
}

bool TakeControlPlace(QWidget *control, int controlId, QWidget *parent)
{
    QWidget *old = parent ? FindControl(parent, controlId) : nullptr;
    if (!old || old == control)
        return false;
    QWidget *oldParent = old->parentWidget();
    control->setParent(oldParent);
    control->setGeometry(old->geometry());
    // replaceWidget hands back the old layout item, which the caller must delete; it is null if
    // the layout did not hold the control.
    if (oldParent && oldParent->layout())
        delete oldParent->layout()->replaceWidget(old, control, Qt::FindChildrenRecursively);
    SetControlId(control, controlId);
    // Changing the parent hides a widget, so visibility is set afterwards. isHidden tells whether
    // the old control itself was hidden, even while the whole window is not yet shown.
    control->setVisible(!old->isHidden());
    // Last, because geometry and visibility are read from the old control; pointers to it are
    // invalid from here on.
    delete old;
    return true;
}
