/*
 * Paints a mark's letter and ring at a layer point and makes the polyline that the engines fill
 * with marks. The painter's state is saved and restored around the drawing, so font, pen and brush
 * do not leak to the caller.
 */
#include "LabelMarks.h"

#include "LineToolTexts.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqCurve.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kMarkFontText = 61541;
constexpr QRgb kMarkPen = 0xFF00FF00;
constexpr QRgb kMarkLetter = 0xFFFF0000;

} // namespace

void DrawLabelMark(QPainter *painter, const CZqPoint &point, const QString &letter)
{
    if (!painter || point.IsInfPt())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The font family is itself a numbered text, so the language file can replace it.
    QFont font(LineToolText(kMarkFontText));
    font.setPixelSize(24);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(kMarkLetter));
    const QPointF at(point.x, point.y);
    painter->drawText(at, letter);
    painter->setPen(QPen(QColor::fromRgba(kMarkPen), 2.0));
    painter->setBrush(Qt::NoBrush);
    // A radius of 1 under a pen 2 wide covers everything out to 2 units from the point.
    painter->drawEllipse(QRectF(at.x() - 1.0, at.y() - 1.0, 2.0, 2.0));
    painter->restore();
}

CZqCurve MakeMarkerCurve()
{
    // The drawing colour rather than black, which the program's dark ground would hide.
    CZqCurve curve(2, 0, 1, CZqColor::s_colorBase);
    curve.SetCurveStyle(1);
    curve.SetPenStyle(2);
    return curve;
}
