// What the owner-drawn controls share: their notifications to the parent window, the two
// colour forms, placing a picture inside a rectangle, and the drawing helpers of their faces.
#pragma once

#include "kernel/ZqTypes.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QRectF>
#include <QVector>

class QImage;
class QPainter;
class QWidget;

// A control's notification to its parent window: the message number and its two values.
class ControlNotifyEvent : public QEvent
{
public:
    ControlNotifyEvent(int message, qint64 wParam, qint64 lParam);

    static QEvent::Type eventType();

    int message() const { return m_message; }
    qint64 wParam() const { return m_wParam; }
    qint64 lParam() const { return m_lParam; }

private:
    int m_message;
    qint64 m_wParam;
    qint64 m_lParam;
};

// Delivered to the control's parent at the time of the call, handled before this returns.
void SendControlNotify(QWidget *control, int message, qint64 wParam, qint64 lParam);
// Queued for the control's parent of the time of the call, seen after the caller returned.
void PostControlNotify(QWidget *control, int message, qint64 wParam, qint64 lParam);
// The control's number (its controlId property), 0 for none.
int ControlNumber(const QWidget *control);

// A GDI+ colour 0xAARRGGBB of a colour reference 0x00BBGGRR: always alpha 255.
quint32 ToArgb(COLORREF colour);
QColor ColorOfRef(COLORREF colour);
QColor ColorOfArgb(quint32 argb);

// The picture's place inside (left, top, right, bottom): its proportions kept, filling the
// rectangle in one direction, centred in the other.
QRectF FitInside(double pictureWidth, double pictureHeight, double left, double top, double right,
                 double bottom);

// A rectangle as the platform gives it: right and bottom lie just outside.
struct ItemRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static ItemRect of(const QRect &rect);
    ItemRect shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    QRect toRect() const { return QRect(left, top, width(), height()); }
};

// Dash patterns of the GDI+ dash styles (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot),
// in pen widths; empty for solid and any other style.
QVector<qreal> GdiPlusDashPattern(int dashStyle);

// A font of that family and pixel size.
QFont PixelFont(const QString &family, int pixelSize, bool bold = false, bool italic = false);
// Text laid out from its top left corner, without a box or wrapping.
void DrawTextAt(QPainter &painter, const QFont &font, const QColor &colour, QPointF topLeft,
                const QString &text);
// A line of pen width 2 with flat ends, the way the controls draw their borders.
void DrawWideLine(QPainter &painter, const QColor &colour, QPointF from, QPointF to);
// The raised or plain border of a cell around r: left and top in one colour, bottom and
// right in the other, 2 pixels wide, just outside r.
void DrawCellBorder(QPainter &painter, const ItemRect &r, COLORREF upperLeft, COLORREF lowerRight);
// The dashed selection frame of width 2 just outside r.
void DrawDashedFrame(QPainter &painter, const ItemRect &r, const QColor &colour);
// An encoded picture decoded; a null image when it does not decode.
QImage DecodePicture(const QByteArray &stream);
// Puts the control in the place of the parent's control of that number (its geometry, its
// place in a layout and its number); the old control is deleted. False when there is none.
bool TakeControlPlace(QWidget *control, int controlId, QWidget *parent);
