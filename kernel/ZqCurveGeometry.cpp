/*
 * Measures curves along their vertex polylines in x and y: lengths, points at a length, crossings,
 * dividers, chains and areas. Station turns a point into a length from the start and
 * GetCurvePartPoint turns a length back into a point; snapping and the dividers between two points
 * rest on that pair. For crossings, curves are split into segments and end rays, which CrossPieces
 * intersects pair by pair and SortUnique orders and thins. Chain lays curves end to end for the
 * sorting, the closed test and the area.
 */
#include "ZqCurveGeometry.h"

#include "ZqConstants.h"
#include "ZqGeometry.h"
#include "ZqPointGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Parameter slack when a crossing lies on a segment end.
constexpr double kParamSlack = 1e-9;

const ZqList<CZqPoint> &Pts(const CZqCurve *c)
{
    return c->m_ptArray;
}

double ZqCurveGeometrySegmentLength(const ZqList<CZqPoint> &p, int i)
{
    return std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
}

// Length from the start to the nearest point of pt, with the distance to it.
double Station(const CZqCurve *curve, const CZqPoint &pt, double &distance)
{
    // The first vertex is read at once, so callers check beforehand that there is one.
    const auto &p = Pts(curve);
    distance = std::hypot(pt.x - p[0].x, pt.y - p[0].y);
    double best = 0.0, run = 0.0;
    for (int i = 0; i + 1 < p.size(); ++i) {
        const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
        const double len2 = dx * dx + dy * dy;
        const double len = std::sqrt(len2);
        double t = 0.0;
        if (len2 > ZqConst::kZero)
            t = std::clamp(((pt.x - p[i].x) * dx + (pt.y - p[i].y) * dy) / len2, 0.0, 1.0);
        const double d = std::hypot(pt.x - (p[i].x + t * dx), pt.y - (p[i].y + t * dy));
        // Strictly nearer, so where a curve passes the same place twice the earlier station wins:
        // the joint of a closed curve is at 0, not at the full length.
        if (d < distance) {
            distance = d;
            // With segments of 10 and 5 and the foot halfway along the second, the station is 10 +
            // 0.5 * 5 = 12.5.
            best = run + t * len;
        }
        run += len;
    }
    return best;
}

// The direction of segment i in degrees (the nearest segment with length when it has none).
double SegmentAngle(const ZqList<CZqPoint> &p, int i)
{
    for (int k = i; k + 1 < p.size(); ++k) {
        if (ZqCurveGeometrySegmentLength(p, k) > ZqConst::kZero)
            return GetHorAngle(p[k], p[k + 1], 0);
    }
    // Nothing from i onward has length, so the search turns back. The min keeps k + 1 a valid
    // vertex when i is the last one.
    for (int k = std::min<int>(i, p.size() - 2); k >= 0; --k) {
        if (ZqCurveGeometrySegmentLength(p, k) > ZqConst::kZero)
            return GetHorAngle(p[k], p[k + 1], 0);
    }
    return 0.0;
}

// A crossing found on a, with the matching one on b and the order key along a.
struct Crossing
{
    PT_ON_CURVE_INFO a;
    PT_ON_CURVE_INFO b;
    double keyA = 0.0;
    double keyB = 0.0;
    bool extension = false;
};

// A straight piece of a curve: a segment (seg >= 0, t in [0, 1]) or an end's extension ray
// (seg -1 or n-1, t > 0 counts along the ray in units of dir).
struct Piece
{
    QPointF origin;
    // A segment's dir is its whole span, so t is a fraction of it; a ray's dir has length 1, so t
    // is a distance.
    QPointF dir;
    int seg = 0;
    bool ray = false;
    double startKey = 0.0; // order key of the origin along the curve
    double keySign = 1.0;  // direction of the key along the piece
};

QList<Piece> Segments(const CZqCurve *c)
{
    QList<Piece> out;
    const auto &p = Pts(c);
    double run = 0.0;
    for (int i = 0; i + 1 < p.size(); ++i) {
        const QPointF a(p[i].x, p[i].y), b(p[i + 1].x, p[i + 1].y);
        // The key starts at the length before the segment, which makes keys on different segments
        // comparable along the whole curve.
        out.append({a, b - a, i, false, run, 1.0});
        run += ZqCurveGeometrySegmentLength(p, i);
    }
    return out;
}

QList<Piece> Rays(const CZqCurve *c)
{
    QList<Piece> out;
    const auto &p = Pts(c);
    const int n = p.size();
    double total = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        total += ZqCurveGeometrySegmentLength(p, i);
    // The ray leaves the first vertex, pointing away from the nearest vertex that differs from it;
    // coinciding ones give no direction and are passed over.
    for (int k = 1; k < n; ++k) {
        if (std::hypot(p[0].x - p[k].x, p[0].y - p[k].y) > ZqConst::kZero) {
            const QPointF o(p[0].x, p[0].y), d(p[0].x - p[k].x, p[0].y - p[k].y);
            // The key falls along this ray: a point 3 before the start has key -3 and sorts ahead
            // of the curve, while one 3 beyond the far end has total + 3.
            out.append({o, d / std::hypot(d.x(), d.y()), -1, true, 0.0, -1.0});
            break;
        }
    }
    for (int k = n - 2; k >= 0; --k) {
        if (std::hypot(p[n - 1].x - p[k].x, p[n - 1].y - p[k].y) > ZqConst::kZero) {
            const QPointF o(p[n - 1].x, p[n - 1].y), d(p[n - 1].x - p[k].x, p[n - 1].y - p[k].y);
            out.append({o, d / std::hypot(d.x(), d.y()), n - 1, true, total, 1.0});
            break;
        }
    }
    return out;
}

bool InRange(const Piece &piece, double t)
{
    // A ray leaves out its origin, which already belongs to the end segment. Segments get slack at
    // both ends so that rounding does not lose a crossing at a vertex.
    return piece.ray ? t > kParamSlack : (t >= -kParamSlack && t <= 1.0 + kParamSlack);
}

// The record of a point at parameter t on a piece of curve c, and its order key.
PT_ON_CURVE_INFO Record(const CZqCurve *c, const Piece &piece, double t, const QPointF &at, double &key)
{
    PT_ON_CURVE_INFO rec;
    rec.curve = const_cast<CZqCurve *>(c);
    rec.pt = CZqPoint(at.x(), at.y(), 0.0);
    rec.seg = piece.seg;
    const double len = std::hypot(piece.dir.x(), piece.dir.y());
    if (piece.ray) {
        // On a ray pos is the distance beyond the end, on a segment a fraction from 0 to 1; seg,
        // being -1 or n - 1 for rays, tells which.
        rec.pos = t;
        key = piece.startKey + piece.keySign * t;
    } else {
        // The slack lets t fall slightly outside the segment; clamped, neither pos nor the key
        // leaves it.
        rec.pos = std::clamp(t, 0.0, 1.0);
        key = piece.startKey + rec.pos * len;
    }
    return rec;
}

void CrossPieces(const CZqCurve *a, const QList<Piece> &pa, const CZqCurve *b, const QList<Piece> &pb,
                 QList<Crossing> &out)
{
    for (const Piece &s : pa) {
        for (const Piece &r : pb) {
            const double den = s.dir.x() * r.dir.y() - s.dir.y() * r.dir.x();
            const double ns = std::hypot(s.dir.x(), s.dir.y()), nr = std::hypot(r.dir.x(), r.dir.y());
            // Measured against both lengths, the cross product tests the angle alone, however long
            // the pieces are. Parallel pieces give no crossing, even when they overlap, and pieces
            // without length are skipped.
            if (ns <= ZqConst::kZero || nr <= ZqConst::kZero || std::abs(den) <= 1e-12 * ns * nr)
                continue;
            const QPointF w = r.origin - s.origin;
            // For s from (0,0) with dir (10,0) and r from (4,-2) with dir (0,4), den is 40, t is
            // 16 / 40 = 0.4 and u is 20 / 40 = 0.5, so they cross at (4,0).
            const double t = (w.x() * r.dir.y() - w.y() * r.dir.x()) / den;
            const double u = (w.x() * s.dir.y() - w.y() * s.dir.x()) / den;
            if (!InRange(s, t) || !InRange(r, u))
                continue;
            const QPointF at = s.origin + t * s.dir;
            Crossing c;
            c.a = Record(a, s, t, at, c.keyA);
            c.b = Record(b, r, u, at, c.keyB);
            c.extension = s.ray || r.ray;
            out.append(c);
        }
    }
}

// Sorts along a and drops crossings within tol of one already kept.
void SortUnique(QList<Crossing> &list, double tol)
{
    // Stable, so that among equal keys the crossing found first is kept; callers that add rays
    // cross the segments first.
    std::stable_sort(list.begin(), list.end(),
                     [](const Crossing &x, const Crossing &y) { return x.keyA < y.keyA; });
    QList<Crossing> kept;
    for (const Crossing &c : list) {
        bool repeat = false;
        for (const Crossing &k : kept) {
            // Key and place must both agree. Where a passes through the same point again much
            // further along, the key differs and both crossings stay.
            if (std::abs(k.keyA - c.keyA) <= tol &&
                std::hypot(k.a.pt.x - c.a.pt.x, k.a.pt.y - c.a.pt.y) <= tol) {
                repeat = true;
                break;
            }
        }
        if (!repeat)
            kept.append(c);
    }
    list = kept;
}

bool Usable(const CZqCurve *c)
{
    return c && c->GetPtSize() >= 2;
}

// The chain order: for each position the curve index and whether it runs reversed.
struct ChainLink
{
    int index;
    bool reversed;
};

// Starts with the first curve as it runs and keeps adding the unused curve whose end lies nearest,
// at most tol away. A gap stops it early, so callers recognise a broken chain by an order shorter
// than the list. A null or empty curve gives an empty order.
QList<ChainLink> Chain(const QList<CZqCurve *> &curves, double tol, bool &closed)
{
    closed = false;
    QList<ChainLink> order;
    const int n = curves.size();
    if (n == 0)
        return order;
    for (CZqCurve *c : curves) {
        if (!c || c->GetPtSize() < 1)
            return order;
    }
    QList<bool> used(n, false);
    order.append({0, false});
    used[0] = true;
    CZqPoint end = Pts(curves[0]).last();
    for (int step = 1; step < n; ++step) {
        int best = -1;
        bool bestRev = false;
        double bestD = tol;
        for (int i = 0; i < n; ++i) {
            if (used[i])
                continue;
            const double ds = Distance(end, Pts(curves[i]).first());
            const double de = Distance(end, Pts(curves[i]).last());
            if (ds <= bestD) {
                best = i;
                bestRev = false;
                bestD = ds;
            }
            // When both ends of one curve are equally near, it stays unreversed; against a curve
            // found earlier, an equal distance is enough to replace it.
            if (de < bestD || (best != i && de <= bestD)) {
                best = i;
                bestRev = true;
                bestD = de;
            }
        }
        if (best < 0)
            return order;
        used[best] = true;
        order.append({best, bestRev});
        end = bestRev ? Pts(curves[best]).first() : Pts(curves[best]).last();
    }
    const CZqPoint start = Pts(curves[0]).first();
    // A lone curve needs more than two vertices to count as closed, since a single segment
    // encloses nothing even if its ends are within tol.
    closed = Distance(end, start) <= tol && (n > 1 || curves[0]->GetPtSize() > 2);
    return order;
}

} // namespace

CZqCurve TwoPtGetCurve(const CZqPoint &a, const CZqPoint &b)
{
    CZqCurve curve(CZqCurve::StyleSmooth, 0, 1.0, 0);
    curve.Add(a, 1);
    curve.Add(b, 1);
    return curve;
}

// The straight chord from the first vertex to the last, whatever lies between them.
ZQLINE Cur2Line(const CZqCurve *curve)
{
    const double none = ZqConst::kNoPoint;
    ZQLINE line{ZQPOINT{none, none, none}, ZQPOINT{none, none, none}};
    if (!curve || curve->GetPtSize() == 0)
        return line;
    const CZqPoint &a = Pts(curve).first(), &b = Pts(curve).last();
    line.pt1 = ZQPOINT{a.x, a.y, a.z};
    line.pt2 = ZQPOINT{b.x, b.y, b.z};
    return line;
}

double GetCurveLength(const CZqCurve *curve)
{
    if (!curve)
        return 0.0;
    double total = 0.0;
    for (int i = 0; i + 1 < curve->GetPtSize(); ++i)
        total += ZqCurveGeometrySegmentLength(Pts(curve), i);
    return total;
}

// The difference of the two stations, so swapping from and to changes nothing, and on a closed
// curve the way across the joint is not considered. Failure gives kNoPoint, because 0 is a valid
// length.
double GetCurvePartLength(const CZqCurve *curve, const CZqPoint &from, const CZqPoint &to, double tol)
{
    if (!curve || curve->GetPtSize() == 0 || from.IsInfPt() || to.IsInfPt())
        return ZqConst::kNoPoint;
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance);
    double d1 = 0.0, d2 = 0.0;
    const double s1 = Station(curve, from, d1), s2 = Station(curve, to, d2);
    if (d1 > t || d2 > t)
        return ZqConst::kNoPoint;
    return std::abs(s2 - s1);
}

// Besides the point, rec.seg tells what happened: -1 for unusable input or a negative len, n - 1
// beyond the end, otherwise the segment. With segments of 10 and 5, len 12.5 gives seg 1 and pos
// 0.5, while len 10 gives seg 0 and pos 1, not the start of seg 1.
CZqPoint GetCurvePartPoint(const CZqCurve *curve, double len, PT_ON_CURVE_INFO &rec)
{
    rec = PT_ON_CURVE_INFO();
    rec.curve = const_cast<CZqCurve *>(curve);
    if (!curve || curve->GetPtSize() == 0 || !std::isfinite(len)) {
        rec.seg = -1;
        return CZqPoint();
    }
    const auto &p = Pts(curve);
    const int n = p.size();
    if (len < 0.0) {
        rec.seg = -1;
        rec.pt = CZqPoint(p[0].x, p[0].y, p[0].z);
        return rec.pt;
    }
    double run = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double seg = ZqCurveGeometrySegmentLength(p, i);
        // Passing over segments without length avoids a division by zero, also for len 0 on a
        // curve that begins with repeated vertices.
        if (run + seg >= len && seg > ZqConst::kZero) {
            const double f = std::clamp((len - run) / seg, 0.0, 1.0);
            rec.seg = i;
            rec.pos = f;
            rec.angle = SegmentAngle(p, i);
            rec.pt = CZqPoint(p[i].x + f * (p[i + 1].x - p[i].x), p[i].y + f * (p[i + 1].y - p[i].y), 0.0);
            return rec.pt;
        }
        run += seg;
    }
    // Rounding can lead here even when len is meant to be the full length, so code that uses seg +
    // 1 has to clamp seg first.
    rec.seg = n - 1;
    rec.pos = 0.0;
    rec.angle = n >= 2 ? SegmentAngle(p, n - 2) : 0.0;
    rec.pt = CZqPoint(p[n - 1].x, p[n - 1].y, p[n - 1].z);
    return rec.pt;
}

CZqPoint GetCurveCenterPoint(const CZqCurve *curve)
{
    if (!curve || curve->GetPtSize() == 0)
        return CZqPoint();
    PT_ON_CURVE_INFO rec;
    // The middle by length along the curve, not the centre of its extent.
    return GetCurvePartPoint(curve, GetCurveLength(curve) / 2.0, rec);
}

int IsPtOnCurve(const CZqPoint &pt, const CZqCurve *curve, double tol)
{
    if (!curve || curve->GetPtSize() == 0 || pt.IsInfPt())
        return 0;
    double d = 0.0;
    Station(curve, pt, d);
    return d <= ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance) ? 1 : 0;
}

int IsNearCurvePt(const CZqCurve *curve, CZqPoint &pt, double tol)
{
    if (!curve || curve->GetPtSize() == 0 || pt.IsInfPt())
        return 0;
    double d = 0.0;
    const double s = Station(curve, pt, d);
    if (d > ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance))
        return 0;
    PT_ON_CURVE_INFO rec;
    const CZqPoint on = GetCurvePartPoint(curve, s, rec);
    // pt is moved only on success; each refusal above leaves it as it came.
    pt.SetXYZ(on.x, on.y, 0.0);
    return 1;
}

void CurvePtSwap(CZqCurve *curve)
{
    if (curve)
        std::reverse(curve->m_ptArray.begin(), curve->m_ptArray.end());
}

// Equal means the same vertices in the same or in reverse order, each pair by the point's own
// tolerant ==. A closed curve that starts at another vertex is not equal, and two empty curves
// are.
int Is2CurEqual(const CZqCurve *a, const CZqCurve *b)
{
    if (!a || !b || a->GetPtSize() != b->GetPtSize())
        return 0;
    const auto &p = Pts(a), &q = Pts(b);
    const int n = p.size();
    bool forward = true, backward = true;
    for (int i = 0; i < n && (forward || backward); ++i) {
        forward = forward && p[i] == q[i];
        backward = backward && p[i] == q[n - 1 - i];
    }
    return forward || backward ? 1 : 0;
}

int Get2CurveCrossPt(const CZqCurve *a, const CZqCurve *b, QList<PT_ON_CURVE_INFO> &onA,
                     QList<PT_ON_CURVE_INFO> &onB, double tol)
{
    onA.clear();
    onB.clear();
    if (!Usable(a) || !Usable(b))
        return 0;
    QList<Crossing> found;
    CrossPieces(a, Segments(a), b, Segments(b), found);
    SortUnique(found, ZqConst::ToleranceOr(tol, ZqConst::kPointEqual));
    for (const Crossing &c : found) {
        onA.append(c.a);
        onB.append(c.b);
    }
    return int(found.size());
}

int CrossingPointIndex(const PT_ON_CURVE_INFO &crossing)
{
    // A crossing at a segment's far end counts as the next vertex: seg 3 with pos 1 gives 4, with
    // pos 0.5 it gives 3. The slack is the one InRange allows.
    return crossing.pos >= 1.0 - kParamSlack ? crossing.seg + 1 : crossing.seg;
}

CZqPoint GetTwoCur2PtCroPt(const CZqCurve *a, const CZqCurve *b)
{
    QList<PT_ON_CURVE_INFO> onA, onB;
    if (Get2CurveCrossPt(a, b, onA, onB, -1.0) == 0)
        return CZqPoint();
    // The list is sorted along a, so this is the crossing met first from a's start.
    return onA.first().pt;
}

int Get2CurveCrossPtE(const CZqCurve *a, const CZqCurve *b, QList<PT_ON_CURVE_INFO> &onA,
                      QList<PT_ON_CURVE_INFO> &onB, QList<PT_ON_CURVE_INFO> &extA,
                      QList<PT_ON_CURVE_INFO> &extB, int mode, double tol)
{
    Q_UNUSED(mode);
    // A caller may pass one list as both onA and extA; segment and extension crossings then stay
    // together in order along a, with b's records all in onB.
    const bool shared = &onA == &extA;
    onA.clear();
    onB.clear();
    extA.clear();
    extB.clear();
    if (!Usable(a) || !Usable(b))
        return 0;
    const QList<Piece> segA = Segments(a), segB = Segments(b), rayA = Rays(a), rayB = Rays(b);
    QList<Crossing> found;
    CrossPieces(a, segA, b, segB, found);
    CrossPieces(a, rayA, b, segB, found);
    CrossPieces(a, segA, b, rayB, found);
    CrossPieces(a, rayA, b, rayB, found);
    SortUnique(found, ZqConst::ToleranceOr(tol, ZqConst::kPointEqual));
    for (const Crossing &c : found) {
        QList<PT_ON_CURVE_INFO> &la = (c.extension && !shared) ? extA : onA;
        QList<PT_ON_CURVE_INFO> &lb = (c.extension && !shared) ? extB : onB;
        la.append(c.a);
        lb.append(c.b);
    }
    return int(found.size());
}

int GetCurveDividerPoint(const CZqCurve *curve, double spacing, QList<PT_ON_CURVE_INFO> &list)
{
    list.clear();
    if (!curve || curve->GetPtSize() == 0 || !(spacing > ZqConst::kZero))
        return 0;
    const double total = GetCurveLength(curve);
    // The small addition saves a last step that division leaves just short: 0.3 / 0.1 comes out
    // slightly below 3, and floor alone would make it 2. A remainder gets no point of its own:
    // length 10 and spacing 3 give 0, 3, 6 and 9.
    const double steps = std::floor(total / spacing + 1e-9);
    for (double k = 0; k <= steps; ++k) {
        PT_ON_CURVE_INFO rec;
        // The min holds a step rounded up by that addition to the curve's end.
        GetCurvePartPoint(curve, std::min(k * spacing, total), rec);
        list.append(rec);
    }
    return int(list.size());
}

int GetCurveDividerPoint(const CZqCurve *curve, int count, QList<PT_ON_CURVE_INFO> &list)
{
    list.clear();
    if (!curve || curve->GetPtSize() == 0 || count < 1)
        return 0;
    const double total = GetCurveLength(curve);
    for (int k = 0; k <= count; ++k) {
        PT_ON_CURVE_INFO rec;
        // The last point uses the total itself, free of rounding. Length 20 and count 4 give five
        // points, at 0, 5, 10, 15 and 20.
        GetCurvePartPoint(curve, k == count ? total : total * k / count, rec);
        list.append(rec);
    }
    return int(list.size());
}

int GetCurveDividerPoint(const CZqCurve *curve, int count, QList<PT_ON_CURVE_INFO> &list,
                         const CZqPoint &from, const CZqPoint &to, double tol)
{
    list.clear();
    if (!curve || curve->GetPtSize() == 0 || count < 1 || from.IsInfPt() || to.IsInfPt())
        return 0;
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance);
    double d1 = 0.0, d2 = 0.0;
    const double s1 = Station(curve, from, d1), s2 = Station(curve, to, d2);
    if (d1 > t || d2 > t)
        return 0;
    for (int k = 0; k <= count; ++k) {
        PT_ON_CURVE_INFO rec;
        // Runs backwards when to lies before from: stations 12 and 4 with count 4 give 12, 10, 8,
        // 6 and 4.
        GetCurvePartPoint(curve, k == count ? s2 : s1 + (s2 - s1) * k / count, rec);
        // The angle follows the walk from from to to, so against the curve it is turned by half a
        // circle; 270 becomes 90.
        if (s2 < s1)
            rec.angle = std::fmod(rec.angle + 180.0, 360.0);
        list.append(rec);
    }
    return int(list.size());
}

int GetCurveDividerPoint(const CZqCurve *curve, double spacing, QList<PT_ON_CURVE_INFO> &list,
                         const CZqPoint &from, const CZqPoint &to, double tol)
{
    list.clear();
    if (!curve || curve->GetPtSize() == 0 || !(spacing > ZqConst::kZero) || from.IsInfPt() || to.IsInfPt())
        return 0;
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance);
    double d1 = 0.0, d2 = 0.0;
    const double s1 = Station(curve, from, d1), s2 = Station(curve, to, d2);
    if (d1 > t || d2 > t)
        return 0;
    const double span = std::abs(s2 - s1);
    const double direction = s2 < s1 ? -1.0 : 1.0;
    const double steps = std::floor(span / spacing + 1e-9);
    for (double k = 0; k <= steps; ++k) {
        PT_ON_CURVE_INFO rec;
        // Steps are counted from s1 towards s2: stations 12 and 4 with spacing 3 give 12, 9 and 6,
        // and the remaining 2 get no point.
        GetCurvePartPoint(curve, s1 + direction * std::min(k * spacing, span), rec);
        if (direction < 0)
            rec.angle = std::fmod(rec.angle + 180.0, 360.0);
        list.append(rec);
    }
    return int(list.size());
}

// Reorders the list and reverses curves in place so that each one starts where the one before it
// ends. The result tells only whether the chain closes: an open but complete chain is sorted too
// and gives 0, while a broken one leaves list and curves alone.
int SortCloseCurves(QList<CZqCurve *> &curves, double tol)
{
    bool closed = false;
    const QList<ChainLink> order =
        Chain(curves, ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance), closed);
    if (order.size() != curves.size())
        return 0;
    QList<CZqCurve *> sorted;
    for (const ChainLink &link : order) {
        if (link.reversed)
            CurvePtSwap(curves[link.index]);
        sorted.append(curves[link.index]);
    }
    curves = sorted;
    return closed ? 1 : 0;
}

int IsCloseArea(const QList<CZqCurve *> &curves, double tol)
{
    bool closed = false;
    const QList<ChainLink> order =
        Chain(curves, ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance), closed);
    // An empty list passes the size test, but closed stays false for it.
    return order.size() == curves.size() && closed ? 1 : 0;
}

// Reads the vertices of all curves as one polygon and sums the cross products of neighbours.
// Without chain the curves follow in list order, as they run. A complete chain need not close,
// since the last vertex is joined straight back to the first. The sign, kept on request, is
// positive for counterclockwise with y upward.
double GetArea(const QList<CZqCurve *> &curves, int chain, int keepSign)
{
    QList<ChainLink> order;
    if (chain) {
        bool closed = false;
        order = Chain(curves, ZqConst::kDefaultPickTolerance, closed);
        if (order.size() != curves.size())
            return 0.0;
    } else {
        for (int i = 0; i < curves.size(); ++i) {
            if (!curves[i])
                return 0.0;
            order.append({i, false});
        }
    }
    QPolygonF poly;
    for (const ChainLink &link : order) {
        const auto &p = Pts(curves[link.index]);
        for (int k = 0; k < p.size(); ++k) {
            const CZqPoint &v = p[link.reversed ? p.size() - 1 - k : k];
            poly.append(QPointF(v.x, v.y));
        }
    }
    double twice = 0.0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF &u = poly[i], &v = poly[(i + 1) % poly.size()];
        // For (0,0), (2,0), (2,2), (0,2) the terms are 0, 4, 4 and 0, so the area is 4. A vertex
        // repeated at a joint adds 0.
        twice += u.x() * v.y() - v.x() * u.y();
    }
    const double area = twice / 2.0;
    return keepSign ? area : std::abs(area);
}

int IsClosePt(const CZqPoint &p, const CZqCurve *curve)
{
    if (!curve || curve->GetPtSize() == 0 || p.IsInfPt())
        return 0;
    double distance = 0.0;
    const double at = Station(curve, p, distance);
    // Nearer is meant by length along the curve, not straight across; exactly halfway gives 0.
    return at < GetCurveLength(curve) - at ? 1 : 0;
}

Stru2Pt CZqCurve::GetOnCurPtVector(const CZqPoint &p) const
{
    Stru2Pt result;
    const double length = GetCurveLength(this);
    if (GetPtSize() < 2 || p.IsInfPt() || length <= ZqConst::kZero)
        return result;
    double distance = 0.0;
    const double at = Station(this, p, distance);
    PT_ON_CURVE_INFO rec;
    // The two points lie one unit of length before and after the nearest point, held to the
    // curve's ends, so the vector points the way the curve runs and rests on one side only at an
    // end.
    result.pt1 = GetCurvePartPoint(this, std::max(at - 1.0, 0.0), rec);
    result.pt2 = GetCurvePartPoint(this, std::min(at + 1.0, length), rec);
    return result;
}
