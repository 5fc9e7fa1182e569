/*
 * Two groups of pure functions that share no state. The first serves a turned frame: it places the
 * handles, finds the one under a point by turning the point back instead of the frame, and
 * computes the new rectangle or angle while dragging. The second works on a single-channel 8-bit
 * picture: ThinImage wears shapes down to thin lines, TraceCurves collects those lines as point
 * chains, and ThinOutPoints reduces a chain's points. ThinImage and TraceCurves change the picture
 * passed to them.
 */
#include "ElementRoomGeometry.h"

#include "kernel/ZqPointGeometry.h"

#include <opencv2/core.hpp>

#include <cmath>

namespace ElementRoom {

// The edge points run clockwise from the top left, in the order of the handle values, since the
// loop index serves as both. Corners are cut to whole units first, so an edge at 10.9 puts its
// handle at 7.
std::array<QRectF, HandleCount> HandleRects(const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const QPointF edges[] = {{x, y},         {x + w / 2, y},     {x + w, y}, {x + w, y + h / 2},
                             {x + w, y + h}, {x + w / 2, y + h}, {x, y + h}, {x, y + h / 2}};
    std::array<QRectF, HandleCount> handles;
    for (int i = 0; i < MiddleLeft + 1; ++i)
        handles[i] = QRectF(int(edges[i].x()) - 3, int(edges[i].y()) - 3, kHandleSide, kHandleSide);
    handles[Turn] = QRectF(int(x + w / 2) - 3, int(y) - kTurnHandleRise, kHandleSide, kHandleSide);
    return handles;
}

// Turns the point by -angle about the frame's centre, so the caller can compare it with rectangles
// that were laid out without the turn.
QPointF Unturned(const QPointF &point, const QRectF &frame, double angle)
{
    const QPointF c = frame.center();
    const double dx = point.x() - c.x(), dy = point.y() - c.y();
    const double cs = std::cos(-angle), sn = std::sin(-angle);
    return QPointF(c.x() + dx * cs - dy * sn, c.y() + dx * sn + dy * cs);
}

// The target is given in unturned coordinates, but the turn is about the frame's centre, not the
// target's. Points on the border count as hits.
bool HitTestRotated(const QPointF &point, const QRectF &target, const QRectF &frame, double angle)
{
    const QPointF p = Unturned(point, frame, angle);
    return p.x() >= target.left() && p.x() <= target.right() && p.y() >= target.top() &&
           p.y() <= target.bottom();
}

Handle HitTestHandles(const QPointF &point, const QRectF &frame, double angle)
{
    const std::array<QRectF, HandleCount> handles = HandleRects(frame);
    // On a small frame the handles overlap; the one with the lowest value wins.
    for (int i = 0; i < HandleCount; ++i) {
        if (HitTestRotated(point, handles[i], frame, angle))
            return Handle(i);
    }
    return NoHandle;
}

// frame supplies the proportions and the fixed edges, resize is the rectangle reached so far.
// Corner handles keep the ratio w : h, edge handles change one side alone.
QRectF ResizeStep(Handle handle, const QRectF &frame, const QRectF &resize, const QPointF &pointer)
{
    const double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    const double px = pointer.x(), py = pointer.y();
    double rx = resize.x(), ry = resize.y(), rw = resize.width(), rh = resize.height();
    // The corner cases divide by w or h, so a flat frame leaves the rectangle as it is.
    if (w == 0.0 || h == 0.0)
        return resize;
    switch (handle) {
    case TopLeft: {
        // The axis on which the pointer moved further leads, and the other side follows by the
        // ratio. Frame and resize both (0, 0, 100, 50) with the pointer at (20, 5): the width
        // becomes 80, the height 40 and the top 50 - 40 = 10, so the bottom right corner stays
        // put.
        const int dx = int(px - rx), dy = int(py - ry);
        if (std::abs(dy) < std::abs(dx)) {
            rx = px;
            rw = x + w - px;
            ry = ry + rh - h * rw / w;
            rh = h * rw / w;
        } else {
            ry = py;
            rh = y + h - py;
            rx = rx + rw - w * rh / h;
            rw = w * rh / h;
        }
        break;
    }
    case TopMiddle:
        ry = py;
        rh = y + h - py;
        break;
    case TopRight:
        ry = py;
        rh = y + h - py;
        rw = rh * w / h;
        break;
    case MiddleRight:
        rw = px - x;
        break;
    case BottomRight: {
        // Here the comparison is with the frame's size, not with the last step, because the top
        // left corner does not move.
        const int dh = int((py - y) - h), dw = int((px - x) - w);
        if (std::abs(dh) < std::abs(dw)) {
            rw = px - x;
            rh = rw * h / w;
        } else {
            rh = py - y;
            rw = rh * w / h;
        }
        break;
    }
    case BottomMiddle:
        rh = py - y;
        break;
    case BottomLeft:
        rx = px;
        rw = x + w - px;
        rh = h * rw / w;
        break;
    case MiddleLeft:
        rx = px;
        rw = x + w - px;
        break;
    default:
        break;
    }
    return QRectF(rx, ry, rw, rh);
}

double TurnStep(const QRectF &frame, const QPointF &start, const QPointF &pointer)
{
    const QPointF c = frame.center();
    const double angle = AfxGetAngleByVector(CZqPoint(c.x(), c.y(), 0), CZqPoint(pointer.x(), pointer.y(), 0),
                                             CZqPoint(start.x(), start.y(), 0));
    // The cross product of the two arms from the centre gives the direction of the turn. Start
    // (10, 0) and pointer (0, 10) from the centre give +100 and keep the angle; swapped, they give
    // -100 and negate it.
    const double cross = double(int(start.x() - c.x())) * double(int(pointer.y() - c.y())) -
                         double(int(pointer.x() - c.x())) * double(int(start.y() - c.y()));
    return cross < 0 ? -angle : angle;
}

namespace {

// The value at (row, column), 0 outside the picture.
int At(const cv::Mat &image, int row, int column)
{
    // Treating the outside as empty lets the thinning and tracing loops look at all neighbours of
    // a border pixel without range tests of their own.
    if (row < 0 || column < 0 || row >= image.rows || column >= image.cols)
        return 0;
    return image.at<uchar>(row, column) != 0 ? 1 : 0;
}

void ThinPass(cv::Mat &image, bool first)
{
    // Decisions are read from this copy, so a pixel removed earlier in the pass does not affect
    // its neighbours and the result does not depend on the scan order.
    const cv::Mat before = image.clone();
    for (int r = 0; r < image.rows; ++r) {
        for (int c = 0; c < image.cols; ++c) {
            if (!At(before, r, c))
                continue;
            // N, NE, E, SE, S, SW, W, NW.
            const int p[8] = {At(before, r - 1, c),     At(before, r - 1, c + 1), At(before, r, c + 1),
                              At(before, r + 1, c + 1), At(before, r + 1, c),     At(before, r + 1, c - 1),
                              At(before, r, c - 1),     At(before, r - 1, c - 1)};
            int neighbours = 0, rises = 0;
            for (int i = 0; i < 8; ++i) {
                neighbours += p[i];
                if (!p[i] && p[(i + 1) % 8])
                    ++rises;
            }
            // Fewer than two neighbours means a line end or a lone pixel, more than six an inner
            // pixel. Exactly one change from empty to set around the ring means that removing the
            // pixel does not split the line.
            if (neighbours < 2 || neighbours > 6 || rises != 1)
                continue;
            const int n = p[0], e = p[2], s = p[4], w = p[6];
            // The first pass wears away the south and east sides, the second the north and west
            // ones, so a shape shrinks evenly and a line two pixels wide does not vanish at once.
            const bool clear =
                first ? (n * e * s == 0 && e * s * w == 0) : (n * e * w == 0 && n * s * w == 0);
            if (clear)
                image.at<uchar>(r, c) = 0;
        }
    }
}

} // namespace

// Runs the given number of rounds even when nothing changes any more; a count of 0 leaves the
// picture alone.
void ThinImage(cv::Mat &image, int iterations)
{
    for (int i = 0; i < iterations; ++i) {
        ThinPass(image, true);
        ThinPass(image, false);
    }
}

QList<QList<QPoint>> TraceCurves(cv::Mat &image)
{
    QList<QList<QPoint>> chains;
    for (int r = 0; r < image.rows; ++r) {
        for (int c = 0; c < image.cols; ++c) {
            if (!image.at<uchar>(r, c))
                continue;
            // Pixels are erased as they are taken, so each lands in one chain and the walk ends.
            // The picture is empty afterwards; pass a copy if it is still needed.
            image.at<uchar>(r, c) = 0;
            QList<QPoint> chain{QPoint(c, r)};
            for (;;) {
                const QPoint last = chain.last();
                bool found = false;
                // The first set neighbour in row order continues the chain. It grows at one end
                // only, so a line met in its middle comes out as two chains, and a lone pixel as a
                // chain of one point.
                for (int nr = last.y() - 1; nr <= last.y() + 1 && !found; ++nr) {
                    for (int nc = last.x() - 1; nc <= last.x() + 1 && !found; ++nc) {
                        if (!At(image, nr, nc))
                            continue;
                        image.at<uchar>(nr, nc) = 0;
                        chain.append(QPoint(nc, nr));
                        found = true;
                    }
                }
                if (!found)
                    break;
            }
            chains.append(chain);
        }
    }
    return chains;
}

QList<QPoint> ThinOutPoints(const QList<QPoint> &chain)
{
    QList<QPoint> kept;
    for (int i = 0; i < chain.size(); ++i) {
        // Drops the second of each three points but keeps the last, so the chain's end stays: of
        // five points 0 to 4, point 1 goes and 4 remains.
        if (i % 3 != 1 || i == chain.size() - 1)
            kept.append(chain[i]);
    }
    return kept;
}

int ThinningLimit(int width, int height)
{
    // Whole-number division comes first, so 640 x 480 gives 6 * 480 / 100 = 28, and a width below
    // 100 gives 0.
    return (width / 100) * height / 100;
}

} // namespace ElementRoom
