// The tool objects' shared geometry: distances and angles, mirror and rotation, circle
// crossings and arcs, sub-curves and trimming, element lookup and typed-length completion.
#include "CZqToolObject.h"

#include "kernel/CZqArcCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/AfxConvert.h"

#include <QPainter>

#include <cmath>

namespace {

// Stands for the slope of a vertical line. GetPointsOnSlope compares with it exactly, so a
// vertical has to be passed as this very value.
constexpr double kNoSlope = 1e20;

// A result point: z 0, kind 2, colour 255, width 2.0.
CZqPoint Fresh(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

// Rounds through text to four decimals, so 5.00003 becomes 5.0 and tiny calculation errors vanish
// before a comparison.
double Rounded4(double v)
{
    return AfxAtoF(QString::asprintf("%0.4f", v));
}

// Turns a reference into a pointer to the element in the layer's array, not to a copy. The kind is
// checked first because the id is looked up within that kind, and the range check turns the
// negative index of a missing element into null.
template <typename T> T *ElementOf(CZqLayer *layer, ZqArray<T> &array, int id, int kind, int wantedKind)
{
    if (!layer || kind != wantedKind)
        return nullptr;
    const int index = layer->GetIndex(id, kind);
    return index >= 0 && index < array.GetSize() ? &array[index] : nullptr;
}

template <typename T> T *LastOf(ZqArray<T> &array)
{
    return array.GetSize() > 0 ? &array[array.GetSize() - 1] : nullptr;
}

} // namespace

// The line is endless, so the foot of the perpendicular may lie beyond A or B. For A (0, 0), B (4,
// 3) and P (0, 5) the slope is 0.75 and the result 5 / 1.25 = 4.
double PointToLineDistance(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    // A vertical line has no finite slope; the division below would be by zero.
    if (a.x == b.x)
        return std::fabs(b.x - p.x);
    const double k = (b.y - a.y) / (b.x - a.x);
    return std::fabs(a.y - k * a.x + k * p.x - p.y) / std::sqrt(k * k + 1.0);
}

void ResetElementAttributes(CZqBase &element)
{
    element.ResetAsNewElement();
}

double CZqToolObject::PointDistance(const CZqPoint &a, const CZqPoint &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

PT_ON_CURVE_INFO CZqToolObject::FindNearestCandidate(const QList<PT_ON_CURVE_INFO> &list, const CZqPoint &pt)
{
    if (list.isEmpty()) {
        PT_ON_CURVE_INFO none;
        none.seg = -1;
        return none;
    }
    int best = 0;
    double bestDistance = PointDistance(list.at(0).pt, pt);
    for (int i = 1; i < list.size(); ++i) {
        const double d = PointDistance(list.at(i).pt, pt);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return list.at(best);
}

// Compares each axis on its own, with the limit excluded: points 0.9 apart in both x and y are the
// same although their distance is about 1.27, while points exactly 1.0 apart in x are not.
int CZqToolObject::IsSamePoint(const CZqPoint &a, const CZqPoint &b)
{
    return std::fabs(a.x - b.x) < 1.0 && std::fabs(a.y - b.y) < 1.0 ? 1 : 0;
}

double CZqToolObject::GetNormalSlope(double k)
{
    return k == 0.0 ? kNoSlope : -1.0 / k;
}

// A product of zero or less means that the coordinate lies between the two ends, the ends
// included. Away from the vertical the point may be up to 1.0 off the line, but both coordinates
// have to be within the ends as well.
int CZqToolObject::IsPointOnSegment(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    if (a.x == b.x)
        return std::fabs(p.x - a.x) < 1e-6 && (p.y - b.y) * (p.y - a.y) <= 0.0 ? 1 : 0;
    // On a horizontal segment the y product is a square, so it passes only when the y values are
    // equal. Rounding lets a point at 5.00003 pass on a segment at 5.
    const double py = Rounded4(p.y), ay = Rounded4(a.y), by = Rounded4(b.y);
    const double px = Rounded4(p.x), ax = Rounded4(a.x), bx = Rounded4(b.x);
    return PointToLineDistance(p, a, b) < 1.0 && (py - by) * (py - ay) <= 0.0 && (px - bx) * (px - ax) <= 0.0
               ? 1
               : 0;
}

void CZqToolObject::GetPointsOnSlope(double d, double k, const CZqPoint &p, CZqPoint &first, CZqPoint &second)
{
    if (k == 0.0) {
        first = Fresh(p.x + d, p.y);
        second = Fresh(p.x - d, p.y);
    } else if (k == kNoSlope) {
        first = Fresh(p.x, p.y + d);
        second = Fresh(p.x, p.y - d);
    } else {
        // Solves dx * dx + (k * dx) * (k * dx) = d * d. For d = 5 and k = 0.75, dx is 4, so the
        // points lie at (4, 3) and (-4, -3) from P. The root is not negative, so first is the one
        // with the larger x.
        const double dx = std::sqrt(d * d / (k * k + 1.0));
        first = Fresh(p.x + dx, p.y + k * dx);
        second = Fresh(p.x - dx, p.y - k * dx);
    }
}

// The arctangent covers only directions to the right, so half a turn is added when the target lies
// to the left. Results run from about -1.571 to just under 4.712, not from -pi to pi: from (0, 0)
// to (-1, 1) gives -0.785 + 3.142 = 2.356. An x difference under 0.01 counts as vertical.
double CZqToolObject::GetDirectionAngle(const CZqPoint &from, const CZqPoint &to)
{
    if (std::fabs(to.x - from.x) >= 0.01) {
        const double a = std::atan(GetK(from, to));
        return to.x < from.x ? a + ZqConst::kTruncatedPi : a;
    }
    if (to.y > from.y)
        return ZqConst::kTruncatedPi / 2.0;
    return to.y == from.y ? 0.0 : -ZqConst::kTruncatedPi / 2.0;
}

// The angle at p from q to r. The difference is not brought into one turn: with q straight below p
// and r at (-1, -1) from it, the result is 3.927 + 1.571 = 5.498, not -0.785. A caller that needs
// the shorter turn has to reduce it.
double CZqToolObject::GetAngleBetween(const CZqPoint &p, const CZqPoint &q, const CZqPoint &r)
{
    return GetDirectionAngle(p, r) - GetDirectionAngle(p, q);
}

void CZqToolObject::MirrorPoint(const CZqPoint &a, const CZqPoint &b, CZqPoint &pt)
{
    ZqGeom::MirrorPoint(a, b, pt);
}

void CZqToolObject::MirrorCurve(const CZqPoint &a, const CZqPoint &b, CZqCurve &curve)
{
    for (CZqPoint &p : curve.m_ptArray)
        ZqGeom::MirrorPoint(a, b, p);
    // The points were written straight into m_ptArray, so the curve has to be marked by hand.
    // RotateCurve, SetLineLength and TrimCurveAtCross end in the same way.
    curve.MarkChanged();
}

// The axis is the straight line through the first and last points; the points between them play no
// part. An empty axis leaves the curve as it is.
void CZqToolObject::MirrorCurveAcross(const CZqCurve &axis, CZqCurve &curve)
{
    if (axis.GetPtSize() == 0)
        return;
    MirrorCurve(axis.GetPoint(0), axis.GetPoint(axis.GetPtSize() - 1), curve);
}

// A positive angle turns the x axis towards the y axis: (1, 0) about the origin by a quarter turn
// becomes (0, 1). The point is replaced by a fresh one, so its kind, colour and width are reset.
void CZqToolObject::RotatePoint(const CZqPoint &centre, CZqPoint &pt, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = pt.x - centre.x, dy = pt.y - centre.y;
    pt = Fresh(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

void CZqToolObject::RotateCurve(const CZqPoint &centre, CZqCurve &curve, double angle)
{
    for (CZqPoint &p : curve.m_ptArray) {
        // Turned on a copy, and only the coordinates are written back, so the curve's own points
        // keep their other attributes.
        CZqPoint turned = p;
        RotatePoint(centre, turned, angle);
        p.SetXYZ(turned.x, turned.y, 0.0);
    }
    curve.MarkChanged();
}

// Both results start as default points, which mean no crossing. Circles that touch fill only the
// first one.
void CZqToolObject::IntersectCircles(const CZqPoint &c1, double r1, const CZqPoint &c2, double r2,
                                     CZqPoint &first, CZqPoint &second)
{
    first = CZqPoint();
    second = CZqPoint();
    const double dx = c2.x - c1.x, dy = c2.y - c1.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Equal circles, circles too far apart and one circle inside the other have no result. This
    // also catches a distance of zero with unequal radii, so the division by d below is by a
    // positive number.
    if ((d == 0.0 && r1 == r2) || d > r1 + r2 || d < std::fabs(r1 - r2))
        return;
    const double ux = dx / d, uy = dy / d;
    if (std::fabs(d - (r1 + r2)) <= 1e-9 || std::fabs(d - std::fabs(r1 - r2)) <= 1e-9) {
        // The touching point lies towards the second centre, except when the first circle is the
        // smaller one inside the second. With radius 2 at (0, 0) and radius 5 at (3, 0) it is (-2,
        // 0), which is 5 from the second centre.
        const double toward = (std::fabs(d - (r1 + r2)) <= 1e-9 || r1 > r2) ? r1 : -r1;
        first = Fresh(c1.x + ux * toward, c1.y + uy * toward);
        return;
    }
    // a is the distance from the first centre to the common chord and h is half the chord. For two
    // circles of radius 5 at (0, 0) and (6, 0), a = 3 and h = 4, so they cross at (3, 4) and (3,
    // -4).
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    // Rounding can push the difference slightly below zero when the circles almost touch; the root
    // would then not be a number.
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double mx = c1.x + ux * a, my = c1.y + uy * a;
    CZqPoint p = Fresh(mx - uy * h, my + ux * h), q = Fresh(mx + uy * h, my - ux * h);
    // Fixes the order of the results whichever circle is given first: the larger y first when the
    // centres are level, otherwise the larger x.
    const bool swap = c1.y == c2.y ? p.y < q.y : p.x < q.x;
    first = swap ? q : p;
    second = swap ? p : q;
}

CZqCurve CZqToolObject::MakeArcCurve(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end,
                                     int mode)
{
    CZqArcCircle arc;
    arc.SetArcCircle(centre, start, end, 0);
    // The arc's points are made here, so this has to come before the copying loop.
    arc.AddArcPts();
    CZqCurve curve(2, 0, 1.0, 0);
    for (const CZqPoint &p : arc.m_ptArray)
        curve.m_ptArray.append(Fresh(p.x, p.y));
    curve.SetIsArcCir(1);
    if (mode == 4) {
        curve.SetAssiState(1);
        curve.SetLineProptyState(2, 0xFF0000, 1.0, 2);
    }
    return curve;
}

void CZqToolObject::AddArcCurve(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end, int mode)
{
    if (!m_pLayer)
        return;
    const int id = m_pLayer->AddCurve(MakeArcCurve(centre, start, end, mode));
    m_LastAdded = GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
}

// The copy keeps the source's attributes, and its points run in the source's direction even when
// the ends are given in reverse. Points i and j themselves are not taken over; pi and pj stand in
// their place. With i = 4 and j = 1 the result is pj, point 2, point 3, pi.
CZqCurve CZqToolObject::GetSubCurve(const CZqCurve &source, int i, const CZqPoint &pi, int j,
                                    const CZqPoint &pj)
{
    CZqCurve sub = source;
    sub.m_ptArray.clear();
    const bool swapped = j < i;
    const int from = swapped ? j : i, to = swapped ? i : j;
    sub.m_ptArray.append(swapped ? pj : pi);
    for (int k = from + 1; k <= to - 1 && k < source.GetPtSize(); ++k)
        sub.m_ptArray.append(source.GetPoint(k));
    sub.m_ptArray.append(swapped ? pi : pj);
    return sub;
}

// Only shortens, and only a line of two points; a length that is zero, negative, not a number or
// not below the present one leaves the curve alone.
void CZqToolObject::SetLineLength(CZqCurve &curve, double length, int moveEnd)
{
    if (curve.GetPtSize() != 2 || !(length > 0.0) || !(length < GetCurveLength(&curve)))
        return;
    const CZqPoint start = curve.GetPoint(0), end = curve.GetPoint(1);
    const CZqPoint &fixed = moveEnd ? start : end;
    const CZqPoint &moving = moveEnd ? end : start;
    CZqPoint first, second;
    GetPointsOnSlope(length, GetK(start, end), fixed, first, second);
    // Both candidates lie at the wanted length from the fixed end, one on each side of it; the one
    // nearer the moving end keeps the line's direction. Cutting (0, 0) to (10, 0) down to 4 at its
    // end chooses between (4, 0), 6 away, and (-4, 0), 14 away.
    const CZqPoint &chosen = PointDistance(first, moving) <= PointDistance(second, moving) ? first : second;
    curve.m_ptArray[moveEnd ? 1 : 0].SetXYZ(chosen.x, chosen.y, 0.0);
    curve.MarkChanged();
}

void CZqToolObject::TrimCurveAtCross(CZqCurve &curve, const PT_ON_CURVE_INFO &cross, int fromStart)
{
    if (cross.pt.IsInfPt() || curve.GetPtSize() == 0)
        return;
    const int a = cross.seg;
    const int n = curve.GetPtSize();
    if (fromStart) {
        if (a >= 0 && n > 2)
            curve.m_ptArray.erase(curve.m_ptArray.begin(), curve.m_ptArray.begin() + std::min(a + 1, n));
        if (curve.GetPtSize() == 0)
            curve.m_ptArray.append(cross.pt);
        else
            curve.m_ptArray[0].SetXYZ(cross.pt.x, cross.pt.y, 0.0);
    } else if (a >= 0 && a < n - 1 && n > 2) {
        // Keeps the points up to the start of the crossed segment and ends at the crossing: five
        // points cut in segment 1 leave points 0 and 1 and the crossing.
        curve.m_ptArray.erase(curve.m_ptArray.begin() + a + 1, curve.m_ptArray.end());
        curve.m_ptArray.append(Fresh(cross.pt.x, cross.pt.y));
    } else {
        curve.m_ptArray[n - 1].SetXYZ(cross.pt.x, cross.pt.y, 0.0);
    }
    curve.MarkChanged();
}

QOELEMENTINFO CZqToolObject::AddCurveToLayer(const CZqCurve &curve, int type)
{
    if (!m_pLayer)
        return GetInfoBy3Val(-1, -1, -1);
    const int id = m_pLayer->AddCurve(curve);
    // The state is set on the stored curve, which is taken to be the last in the array after
    // AddCurve; the caller's curve stays as it was. The type also comes back as the third value of
    // the reference.
    if (type == 5 || type == 8 || type == 9)
        m_pLayer->GetCurveApt()[m_pLayer->GetCurveApt().GetSize() - 1].SetFengBianState(1);
    return GetInfoBy3Val(id, ZQ_KIND_CURVE, type);
}

void CZqToolObject::SetCurveLinks(CZqCurve &curve, int linkNumber, const QOELEMENTINFO &jb,
                                  const QOELEMENTINFO &ownFb, const StruFBWidth &width)
{
    curve.m_link.linkNumber = linkNumber;
    curve.m_link.jbRef = jb;
    curve.m_link.ownFbRef = ownFb;
    curve.m_link.fbWidth = width;
    curve.MarkChanged();
    if (CZqCurve *net = GetCurve(jb.id, jb.kind, jb.sub)) {
        // Only the number is shared; the net edge keeps its own references and widths.
        net->m_link.linkNumber = linkNumber;
        net->MarkChanged();
    }
}

// The third value of the reference plays no part in the lookup, here or in the three methods that
// follow.
CZqCurve *CZqToolObject::GetCurve(int id, int kind, int) const
{
    return m_pLayer ? ElementOf(m_pLayer, m_pLayer->GetCurveApt(), id, kind, ZQ_KIND_CURVE) : nullptr;
}

CZqCircle *CZqToolObject::GetCircle(int id, int kind, int) const
{
    return m_pLayer ? ElementOf(m_pLayer, m_pLayer->GetCircleApt(), id, kind, ZQ_KIND_CIRCLE) : nullptr;
}

CQoGroup *CZqToolObject::GetGroup(int id, int kind, int) const
{
    return m_pLayer ? ElementOf(m_pLayer, m_pLayer->GetGroupApt(), id, kind, ZQ_KIND_GROUP) : nullptr;
}

CZqText *CZqToolObject::GetText(int id, int kind, int) const
{
    return m_pLayer ? ElementOf(m_pLayer, m_pLayer->GetTextApt(), id, kind, ZQ_KIND_TEXT) : nullptr;
}

CZqCurve *CZqToolObject::GetLastCurve() const
{
    return m_pLayer ? LastOf(m_pLayer->GetCurveApt()) : nullptr;
}

CZqText *CZqToolObject::GetLastText() const
{
    return m_pLayer ? LastOf(m_pLayer->GetTextApt()) : nullptr;
}

CZqCircle *CZqToolObject::GetLastCircle() const
{
    return m_pLayer ? LastOf(m_pLayer->GetCircleApt()) : nullptr;
}

CZqPartDatas *CZqToolObject::GetLastPart() const
{
    return m_pLayer ? LastOf(m_pLayer->GetPartApt()) : nullptr;
}

CQoGroup *CZqToolObject::GetLastGroup() const
{
    return m_pLayer ? LastOf(m_pLayer->GetGroupApt()) : nullptr;
}

QOELEMENTINFO CZqToolObject::GetLastCurveInfo() const
{
    const CZqCurve *curve = GetLastCurve();
    return curve ? GetInfoBy3Val(curve->GetID(), ZQ_KIND_CURVE, 0) : GetInfoBy3Val(-1, -1, -1);
}

// The rules run in order and a later match replaces an earlier result. In mode 0 or 1, 12 and 12.
// both become 12.00, and 12.5 stays. In mode 16, 5 and 5' become 5'0/16, 5'3 and 5'3/ become
// 5'3/16, and 5'3/16 stays, while 5'3/8 matches no rule and gives an empty text.
QString CZqToolObject::NormalizeLengthText(const QString &text, int mode)
{
    QString result;
    if (mode == 0 || mode == 1) {
        if (!text.contains(QLatin1Char('.')))
            result = text + QStringLiteral(".00");
        if (text.endsWith(QLatin1Char('.')))
            result = text + QStringLiteral("00");
        if (text.contains(QLatin1Char('.')) && !text.endsWith(QLatin1Char('.')))
            result = text;
        return result;
    }
    if (mode != 8 && mode != 16 && mode != 32 && mode != 64)
        return result;
    const QString d = QString::number(mode);
    const QChar foot = QLatin1Char('\''), slash = QLatin1Char('/');
    if (!text.contains(foot))
        result = text + QStringLiteral("'0/") + d;
    if (text.endsWith(foot))
        result = text + QStringLiteral("0/") + d;
    if (text.contains(foot) && !text.endsWith(foot) && !text.contains(slash))
        result = text + QStringLiteral("/") + d;
    if (text.endsWith(slash))
        result = text + d;
    if (text.contains(slash) && text.endsWith(d))
        result = text;
    return result;
}

void CZqToolObject::DrawLabelAt(QPainter *painter, const CZqPoint &point, const QString &text)
{
    if (!painter || point.IsInfPt())
        return;
    // Mapped while the painter still has the drawing's transform. That transform is then reset, so
    // the text keeps its size and stays upright at any zoom or rotation, and restore gives the
    // caller its painter state back.
    const QPointF at =
        painter->transform().map(QPointF(static_cast<int>(point.x), static_cast<int>(point.y)));
    painter->save();
    painter->resetTransform();
    painter->setPen(QColor(255, 0, 255));
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawText(at, text);
    painter->restore();
}
