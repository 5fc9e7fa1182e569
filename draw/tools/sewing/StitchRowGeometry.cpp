/*
 * Turns one base curve and a row style into the list of curves that make up the row. BuildRow
 * chooses by the style's kind: the motif kinds divide the base curve and hand the division points
 * to BuildMotif, which joins points offset to both sides of them, while the line kinds keep the
 * curve whole and change its pen. Nothing is kept between calls, but the StyledLine branch writes
 * to the caller's base curve.
 */
#include "StitchRowGeometry.h"

#include "SewingGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPaint.h"

namespace {

// The layout with the style's entries (the other fields as they were).
DashData DashOf(const QList<int> &entries, DashData dash = DashData())
{
    // Count and entries are replaced together so that they agree; length and gap stay as the
    // passed layout had them.
    dash.count = static_cast<int>(entries.size());
    dash.entries.clear();
    for (int entry : entries)
        dash.entries.append(entry);
    return dash;
}

// A curve in the row's pen: colour, width, and the style's dash entries (pen 7 when any).
CZqCurve PenCurve(const CLineStyleItem &style, const StruStitchPen &pen)
{
    CZqCurve curve(2, 0, 1.0, 0);
    curve.SetColor(pen.colour);
    curve.SetPenWidth(pen.width);
    if (!style.dashEntries.isEmpty())
        curve.SetPenStyle(ZqPaint::kStitchPenStyle);
    curve.SetDash(DashOf(style.dashEntries));
    return curve;
}

// Takes the curve by value, so one prepared pen curve serves as the template for every piece of a
// motif. The point array is filled directly, hence the MarkChanged at the end.
CZqCurve Through(CZqCurve curve, const QList<CZqPoint> &points)
{
    curve.m_ptArray.clear();
    for (const CZqPoint &p : points)
        curve.m_ptArray.append(p);
    curve.MarkChanged();
    return curve;
}

} // namespace

namespace StitchRowGeometry {

// The distance a is already in layer units here, because BuildRow converts it. An empty divided
// curve makes m -1, so none of the loops run.
QList<CZqCurve> BuildMotif(const CZqCurve &divided, double a, const CLineStyleItem &style,
                           const StruStitchPen &pen)
{
    QList<CZqPoint> left, right;
    CurveSidePoints(divided, a, left, right);
    const CZqCurve work = PenCurve(style, pen);
    const int m = divided.GetPtSize() - 1;
    QList<CZqCurve> out;
    switch (style.kind) {
    case CLineStyleItem::Zigzag: {
        // One curve runs left, right, left, right: three division points give L0 R0 L1 R1 L2 R2.
        QList<CZqPoint> points;
        for (int j = 0; j <= m; ++j) {
            if (j < left.size())
                points << left.at(j);
            if (j < right.size())
                points << right.at(j);
        }
        CZqCurve zigzag = Through(work, points);
        zigzag.SetCurveStyle(1);
        out << zigzag;
        break;
    }
    case CLineStyleItem::Ticks:
        for (int j = 0; j <= m && j < left.size() && j < right.size(); ++j)
            out << Through(work, {left.at(j), right.at(j)});
        out << Through(work, QList<CZqPoint>(divided.m_ptArray.begin(), divided.m_ptArray.end()));
        break;
    case CLineStyleItem::Crosses:
        // Each cross uses up two division points, so five points give crosses over 0-1 and 2-3,
        // and the unpaired fifth is left out.
        for (int j = 0; j <= m; j += 2) {
            if (j + 1 >= left.size())
                break;
            out << Through(work, {left.at(j), right.at(j + 1)});
            out << Through(work, {right.at(j), left.at(j + 1)});
        }
        break;
    default:
        break;
    }
    return out;
}

QList<CZqCurve> BuildRow(CZqCurve &base, const CLineStyleItem &style, const StruStitchPen &pen)
{
    QList<CZqCurve> out;
    switch (style.kind) {
    case CLineStyleItem::Crosses:
    case CLineStyleItem::Ticks:
    case CLineStyleItem::Zigzag: {
        QList<PT_ON_CURVE_INFO> division;
        // Pixels become layer units: a spacing of 10 at 0.5 units per pixel divides the curve
        // every 5 units.
        GetCurveDividerPoint(&base, style.spacing * pen.layerUnitsPerPixel, division);
        QList<CZqPoint> nodes;
        for (const PT_ON_CURVE_INFO &rec : division)
            nodes << CZqPoint(rec.pt.x, rec.pt.y, 0.0);
        CZqCurve divided(2, 0, 1.0, 0);
        divided.m_ptArray = ZqList<CZqPoint>(nodes.begin(), nodes.end());
        out = BuildMotif(divided, style.length * pen.layerUnitsPerPixel, style, pen);
        break;
    }
    case CLineStyleItem::StyledLine:
        base.SetColor(pen.colour);
        base.SetPenWidth(pen.width);
        if (!style.dashEntries.isEmpty())
            base.SetPenStyle(ZqPaint::kStitchPenStyle);
        // Passing the curve's own layout keeps its dash length and gap, which PenCurve's curves
        // take from a default DashData instead.
        base.SetDash(DashOf(style.dashEntries, base.m_dash));
        out << base;
        break;
    case CLineStyleItem::DashedLine: {
        // Works on a copy, so unlike the StyledLine case the base curve keeps its pen.
        CZqCurve dashed = base;
        dashed.SetPenStyle(ZqPaint::kStitchPenStyle);
        dashed.SetColor(pen.colour);
        dashed.SetPenWidth(pen.width);
        DashData dash = dashed.m_dash;
        // The casts cut the fraction off, so 7.9 becomes 7.
        dash.length = static_cast<int>(style.length);
        dash.gap = static_cast<int>(style.spacing);
        dashed.SetDash(dash);
        out << dashed;
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace StitchRowGeometry
