/*
 * Chooses between painting a drag's copies directly and handing them to a DragPicture, by their
 * vertex count. DrawDragCopies and PrepareDragCopies test the same lists against the same
 * threshold, so a picture is prepared just when drawing would use it. For the picture, the lists
 * are wrapped in a box function, a widest pen and a draw function; both functions hold references,
 * so the lists must outlive them.
 */
#include "DragCopies.h"

#include <QPainter>

#include <algorithm>

namespace {

// A circle counts as this many vertices towards drawing through the picture.
constexpr int kCircleVertices = 64;

void DrawCopies(QPainter *painter, QList<CZqCurve> &curves, QList<CZqCircle> &circles)
{
    const ZQRECT none{};
    for (CZqCurve &curve : curves)
        curve.Draw(painter, 1.0, none);
    for (CZqCircle &circle : circles)
        circle.Draw(painter, 1.0, none);
}

// The lists are drawn and measured where they are when the picture asks.
DragPicture::Copies DragCopiesOf(QList<CZqCurve> &curves, QList<CZqCircle> &circles)
{
    double widest = 0.0;
    for (const CZqCurve &curve : curves)
        widest = std::max(widest, curve.GetPenWidth());
    for (const CZqCircle &circle : circles)
        widest = std::max(widest, circle.GetPenWidth());
    // DragPicture calls this only when it makes its picture, so a step that just moves the picture
    // measures no boxes.
    const auto bounds = [&curves, &circles] {
        QRectF box;
        // The box is normalized because pt1 need not be the top left corner. A lone point at (3,
        // 4) counts as the box from (2.5, 3.5) to (3.5, 4.5); as a null rectangle it would drop
        // out of the union.
        const auto add = [&box](const ZQRECT &rc) {
            // Half a unit either way keeps a lone point or a straight line of no height.
            box |= QRectF(QPointF(rc.pt1.x, rc.pt1.y), QPointF(rc.pt2.x, rc.pt2.y))
                       .normalized()
                       .adjusted(-0.5, -0.5, 0.5, 0.5);
        };
        for (CZqCurve &curve : curves)
            add(curve.GetExternalRect());
        for (CZqCircle &circle : circles)
            add(circle.GetExternalRect());
        return box;
    };
    return {bounds, widest, [&curves, &circles](QPainter *painter) { DrawCopies(painter, curves, circles); }};
}

// For example 4808 curve vertices and 3 circles give 4808 + 192 = 5000, which just reaches
// kDragPictureVertices.
int DragCopiesVertices(const QList<CZqCurve> &curves, const QList<CZqCircle> &circles)
{
    int vertices = 0;
    for (const CZqCurve &curve : curves)
        vertices += curve.m_ptArray.GetSize();
    return vertices + kCircleVertices * static_cast<int>(circles.size());
}

} // namespace

void DrawDragCopies(QPainter *painter, DragPicture &picture, QList<CZqCurve> &curves,
                    QList<CZqCircle> &circles)
{
    if (DragCopiesVertices(curves, circles) >= kDragPictureVertices)
        picture.Draw(painter, DragCopiesOf(curves, circles));
    else
        DrawCopies(painter, curves, circles);
}

void PrepareDragCopies(QPainter *painter, DragPicture &picture, QList<CZqCurve> &curves,
                       QList<CZqCircle> &circles)
{
    if (DragCopiesVertices(curves, circles) >= kDragPictureVertices)
        picture.Prepare(painter, DragCopiesOf(curves, circles));
}
