/*
 * Stores a curve as a list of vertices and draws it either as straight lines or as a natural cubic
 * spline through them. CubicParaCurve computes the spline in polynomial form, and GetDrawPath,
 * SegmentBoxes and DrawRuns turn its segments into Bezier pieces, so they agree on the shape.
 * Distance and vertex queries work on the stored vertices instead. While a curve is being entered,
 * its last vertex may be provisional: Add replaces it and Done removes it. Methods that change the
 * vertices call Touch.
 */
#include "CZqCurve.h"

#include "ZqBoundedDraw.h"
#include "ZqGeometry.h"
#include "ZqPaint.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 kCurveVersion = 1;
// Bytes of one stored vertex.
constexpr int kStoredPointSize = 8 * 4 + 4 + 4;

// Second derivatives of the natural cubic spline through v over the knot spacings h.
std::vector<double> NaturalSecondDerivatives(const std::vector<double> &v, const std::vector<double> &h)
{
    const size_t n = v.size();
    std::vector<double> m(n, 0.0);
    if (n < 3)
        return m;
    // The unknowns form a tridiagonal system. The first and last second derivatives stay 0, which
    // makes the spline natural, and the spacings must be above zero because they are divisors.
    std::vector<double> diag(n, 1.0), upper(n, 0.0), rhs(n, 0.0);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double lower = h[i - 1];
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        upper[i] = h[i];
        // For values 0, 1, 0 with spacings of 1, the right side is 6 * (-1 - 1) = -12 and the
        // diagonal 4, so the middle second derivative is -3.
        rhs[i] = 6.0 * ((v[i + 1] - v[i]) / h[i] - (v[i] - v[i - 1]) / h[i - 1]);
        // Forward elimination (row 0 is m0 = 0).
        const double f = lower / diag[i - 1];
        diag[i] -= f * upper[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    // Back substitution runs from the last inner row down to 1; the unsigned index ends at 0 and
    // does not wrap, as n is at least 3 here.
    for (size_t i = n - 2; i >= 1; --i)
        m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];
    return m;
}

// The polynomial of s on [0, T] as a Bezier segment of path.
void AppendBezier(QPainterPath &path, const ZqCubicSegment &s)
{
    const double T = s.T;
    // The segment's start is not passed on: the path must already stand at (ax, ay). With ax = 0,
    // bx = 1, T = 3 and no higher terms, the x values are 1, 2 and 3.
    const QPointF p1(s.ax + s.bx * T / 3.0, s.ay + s.by * T / 3.0);
    const QPointF p2(s.ax + 2.0 * s.bx * T / 3.0 + s.cx * T * T / 3.0,
                     s.ay + 2.0 * s.by * T / 3.0 + s.cy * T * T / 3.0);
    const QPointF p3(s.ax + s.bx * T + s.cx * T * T + s.dx * T * T * T,
                     s.ay + s.by * T + s.cy * T * T + s.dy * T * T * T);
    path.cubicTo(p1, p2, p3);
}

} // namespace

CZqCurve::CZqCurve() : CZqCurve(StyleSmooth, 0, 1.0, 0) {}

CZqCurve::CZqCurve(int curveStyle, int penStyle, double penWidth, COLORREF colour)
    : CZqBase(penStyle, penWidth, colour), m_nCurveStyle(curveStyle)
{
}

void CZqCurve::Add(const CZqPoint &pt, int flag)
{
    Touch(true);
    // A provisional vertex gives way to the new one: Add(A, 1), Add(B, 0), Add(C, 1) leaves A, C.
    if (m_bHasMovingPt && !m_ptArray.isEmpty())
        m_ptArray.removeLast();
    m_ptArray.append(pt);
    m_bHasMovingPt = (flag == 0);
}

void CZqCurve::Done()
{
    Touch(true);
    // Only a provisional vertex is removed, so calling Done a second time leaves the vertices as
    // they are.
    if (m_bHasMovingPt && !m_ptArray.isEmpty())
        m_ptArray.removeLast();
    m_bHasMovingPt = false;
}

void CZqCurve::Clear()
{
    Touch(true);
    m_ptArray.clear();
    m_bHasMovingPt = false;
}

CZqPoint CZqCurve::GetPoint(int i) const
{
    if (i < 0 || i >= m_ptArray.GetSize())
        return CZqPoint();
    return m_ptArray.at(i);
}

QPolygonF CZqCurve::GetOutline() const
{
    QPolygonF poly;
    poly.reserve(m_ptArray.size());
    for (const CZqPoint &p : m_ptArray)
        poly.append(QPointF(p.x, p.y));
    return poly;
}

ZQRECT CZqCurve::GetExternalRect()
{
    return ZqGeom::BoundsOf(m_ptArray);
}

void CZqCurve::Transform(const QTransform &t)
{
    Touch(true);
    for (CZqPoint &p : m_ptArray)
        ZqGeom::MapPoint(t, p);
    // The measure's centre is a position as well and has to move with the vertices.
    ZqGeom::MapPoint(t, m_measure.centre);
}

CZqPoint CZqCurve::GetMinPt()
{
    const ZQRECT rc = GetExternalRect();
    // The third value tells the cases apart: 0 for a real corner, kNoPoint when the curve has no
    // extent.
    return CZqPoint(rc.pt1.x, rc.pt1.y, ZqGeom::HasExtent(rc) ? 0.0 : ZqConst::kNoPoint);
}

CZqPoint CZqCurve::GetMaxPt()
{
    const ZQRECT rc = GetExternalRect();
    return CZqPoint(rc.pt2.x, rc.pt2.y, ZqGeom::HasExtent(rc) ? 0.0 : ZqConst::kNoPoint);
}

int CZqCurve::IsPtOnCurve(const CZqPoint &pt, double tol)
{
    return IsPtOn(pt, tol);
}

double CZqCurve::PtToCurveDistance(const CZqPoint &pt) const
{
    // Distance is taken to the straight chords between vertices, even when the curve is drawn as a
    // spline.
    return ZqGeom::PointPolylineDistance(QPointF(pt.x, pt.y), GetOutline(), false);
}

int CZqCurve::GetPtInCurveIndex(const CZqPoint &pt, double tol) const
{
    if (tol < 0.0)
        tol = ZqConst::kDefaultPickTolerance;
    // The first vertex within the tolerance is returned, which need not be the nearest.
    for (int i = 0; i < m_ptArray.GetSize(); ++i) {
        if (Distance(pt, m_ptArray.at(i)) <= tol)
            return i;
    }
    return -1;
}

int CZqCurve::CubicParaCurve(QList<ZqCubicSegment> &segments, int n) const
{
    segments.clear();
    // Here n counts vertices, not segments; a value out of range means all of them, and n vertices
    // give n - 1 segments.
    if (n < 0 || n > m_ptArray.GetSize())
        n = m_ptArray.GetSize();
    if (n < 2)
        return 0;
    std::vector<double> xs(n), ys(n), h(n - 1);
    for (int i = 0; i < n; ++i) {
        xs[i] = m_ptArray.at(i).x;
        ys[i] = m_ptArray.at(i).y;
    }
    // Knot spacing: the chord length, kept away from zero so repeated vertices stay finite.
    for (int i = 0; i + 1 < n; ++i)
        h[i] = std::max(std::hypot(xs[i + 1] - xs[i], ys[i + 1] - ys[i]), 1e-9);
    const std::vector<double> mx = NaturalSecondDerivatives(xs, h);
    const std::vector<double> my = NaturalSecondDerivatives(ys, h);
    segments.reserve(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        ZqCubicSegment s;
        const double T = h[i];
        s.T = T;
        s.ax = xs[i];
        // This slope makes the segment reach the next vertex at s = T, and the shared second
        // derivatives keep the joint smooth.
        s.bx = (xs[i + 1] - xs[i]) / T - T * (2.0 * mx[i] + mx[i + 1]) / 6.0;
        s.cx = mx[i] / 2.0;
        s.dx = (mx[i + 1] - mx[i]) / (6.0 * T);
        s.ay = ys[i];
        s.by = (ys[i + 1] - ys[i]) / T - T * (2.0 * my[i] + my[i + 1]) / 6.0;
        s.cy = my[i] / 2.0;
        s.dy = (my[i + 1] - my[i]) / (6.0 * T);
        segments.append(s);
    }
    return static_cast<int>(segments.size());
}

QPainterPath CZqCurve::GetDrawPath() const
{
    QPainterPath path;
    if (m_ptArray.isEmpty())
        return path;
    path.moveTo(m_ptArray.first().x, m_ptArray.first().y);
    if (DrawsStraightLines()) {
        for (int i = 1; i < m_ptArray.GetSize(); ++i)
            path.lineTo(m_ptArray.at(i).x, m_ptArray.at(i).y);
        return path;
    }
    QList<ZqCubicSegment> segments;
    CubicParaCurve(segments);
    for (const ZqCubicSegment &s : segments)
        AppendBezier(path, s);
    return path;
}

std::vector<QRectF> CZqCurve::SegmentBoxes() const
{
    const int n = m_ptArray.GetSize();
    // A single vertex has no segment but still gets a box of zero size; an empty curve gets no
    // box.
    if (n == 1)
        return {QRectF(QPointF(m_ptArray.first().x, m_ptArray.first().y), QSizeF(0.0, 0.0))};
    QList<ZqCubicSegment> cubics;
    if (!DrawsStraightLines())
        CubicParaCurve(cubics);
    std::vector<QRectF> boxes;
    boxes.reserve(size_t(std::max(n - 1, 0)));
    for (int k = 0; k + 1 < n; ++k) {
        const QPointF from(m_ptArray.at(k).x, m_ptArray.at(k).y);
        // The cubics list is empty for a straight-line curve, so its boxes come from the vertices.
        if (k < cubics.size()) {
            QPainterPath path(from);
            AppendBezier(path, cubics[k]);
            // A Bezier piece lies within the hull of its control points, so this box encloses it,
            // though it may be larger than needed.
            boxes.push_back(path.controlPointRect());
        } else {
            boxes.push_back(QRectF(from, QPointF(m_ptArray.at(k + 1).x, m_ptArray.at(k + 1).y)).normalized());
        }
    }
    return boxes;
}

QList<double> CZqCurve::DashRuns() const
{
    // Stored entries take precedence. Otherwise one dash and one gap are used, and without a gap
    // the solid length stands in: length 3, gap 0 and solid length 2 give 3, 2.
    if (m_dash.count > 0)
        return m_dash.entries;
    return {m_dash.length, m_dash.gap > 0.0 ? m_dash.gap : m_dash.solidLength};
}

QPen CZqCurve::MakePen() const
{
    if (GetPenStyle() == ZqPaint::kStitchPenStyle)
        return ZqPaint::DashRunPen(DashRuns(), GetPenWidth(), GetColor());
    return CZqBase::MakePen();
}

void CZqCurve::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    // Empty curves leave before BeginDraw, since the end markers below need a first and a last
    // vertex.
    if (m_ptArray.isEmpty() || !BeginDraw(painter, scale, clip))
        return;
    if (!DrawsStraightLines()) {
        ZqPaint::DrawPath(painter, GetDrawPath());
    } else {
        ZqPaint::DrawPolyline(painter, GetOutline());
    }
    if (m_nIsDrawStaEndpt) {
        m_ptArray.first().Draw(painter, 1.0);
        m_ptArray.last().Draw(painter, 1.0);
    }
    EndDraw(painter, scale);
}

void CZqCurve::DrawRuns(QPainter *painter, std::span<const std::pair<int, int>> runs)
{
    const int n = m_ptArray.GetSize();
    // Runs are pairs of vertex indexes with both ends included, so (0, n - 1) is the whole curve.
    const bool whole = runs.size() == 1 && runs[0].first <= 0 && runs[0].second >= n - 1;
    // Pens that are not solid and selected curves are drawn whole; a dash pattern would start anew
    // at the beginning of each run.
    if (whole || n < 2 || ResolvePen().style() != Qt::SolidLine || GetSelState() != 0) {
        Draw(painter, 1.0, ZQRECT{});
        return;
    }
    if (!BeginDraw(painter, 1.0, ZQRECT{}))
        return;
    // The spline is computed over all vertices and then cut; fitting a run by itself would change
    // the slopes at its ends and so its shape.
    QList<ZqCubicSegment> segments;
    if (!DrawsStraightLines())
        CubicParaCurve(segments);
    QPolygonF run;
    for (const auto &[first, last] : runs) {
        // Runs that are out of range or have no length are skipped, which keeps the index into
        // segments valid.
        if (first < 0 || last >= n || first >= last)
            continue;
        if (segments.isEmpty()) {
            run.clear();
            for (int k = first; k <= last; ++k)
                run.append(QPointF(m_ptArray.at(k).x, m_ptArray.at(k).y));
            painter->drawPolyline(run);
            continue;
        }
        QPainterPath path;
        path.moveTo(m_ptArray.at(first).x, m_ptArray.at(first).y);
        for (int k = first; k < last; ++k)
            AppendBezier(path, segments[k]);
        painter->drawPath(path);
    }
    if (m_nIsDrawStaEndpt) {
        m_ptArray.first().Draw(painter, 1.0);
        m_ptArray.last().Draw(painter, 1.0);
    }
    EndDraw(painter, 1.0);
}

void CZqCurve::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    using ZqSerial::Io;
    if (!BeginSerialize(ar, ZqTags::kCurve, kCurveVersion))
        return;
    // The same calls serve loading and saving, so their order is the stored layout and a change to
    // it breaks existing data.
    Io(*ar, m_nCurveStyle);
    Io(*ar, m_nIsInsertPt);
    Io(*ar, m_nIsCircle);
    Io(*ar, m_nIsEllipse);
    Io(*ar, m_nIsArcCir);
    Io(*ar, m_nIsDrawStaEndpt);
    Io(*ar, m_nDZCState);
    Io(*ar, m_nChamMark);
    Io(*ar, m_nFXKCenterpt);
    Io(*ar, m_nZipSewBase);
    Io(*ar, m_notch);
    Io(*ar, m_link);
    Io(*ar, m_topstitch);
    Io(*ar, m_dash);
    Io(*ar, m_measure);
    ZqSerial::IoList(*ar, m_ptArray, kStoredPointSize);
    // Loaded vertices are all fixed; a flag left over from earlier input would make the next Add
    // remove the last one.
    if (ar->IsLoading())
        m_bHasMovingPt = false;
    EndSerialize(ar);
}

namespace {

double DistanceToChord(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // When both chord ends coincide, t stays 0 and the result is the distance to a, without a
    // division by zero. Otherwise clamping measures to the segment, not to the endless line.
    double t = 0.0;
    if (lengthSquared > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

int CZqCurve::DeleteCurvePtNFixLen(double minDist, int keep, double rel)
{
    const int n = m_ptArray.GetSize();
    if (n < 3)
        return 0;
    ZqList<CZqPoint> kept;
    kept.reserve(n);
    kept.append(m_ptArray.first());
    int droppedInRow = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const CZqPoint &last = kept.last();
        const CZqPoint &vertex = m_ptArray.at(i);
        const CZqPoint &next = m_ptArray.at(i + 1);
        const double chord = std::hypot(next.x - last.x, next.y - last.y);
        const bool redundant = std::hypot(vertex.x - last.x, vertex.y - last.y) < minDist ||
                               DistanceToChord(vertex, last, next) <= rel * chord;
        // At most keep - 1 vertices in a row are dropped, and a keep of 1 or less drops none. For
        // x = 0, 1, 2, 3, 4 on a line with minDist 0, rel 0.01 and keep 3, vertices 1 and 2 go, 3
        // is kept by the limit, and 0, 3, 4 remain.
        if (redundant && droppedInRow < keep - 1) {
            ++droppedInRow;
            continue;
        }
        kept.append(vertex);
        droppedInRow = 0;
    }
    // Both end vertices survive, so the curve keeps its ends and a provisional vertex remains the
    // last entry.
    kept.append(m_ptArray.last());
    const int dropped = n - kept.GetSize();
    m_ptArray = std::move(kept);
    if (dropped > 0)
        Touch(true);
    return dropped;
}
