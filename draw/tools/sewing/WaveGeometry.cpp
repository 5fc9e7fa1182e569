/*
 * Builds a zigzag beside a picked curve by offsetting twice. BuildWaveLine divides the curve
 * between start and end, offsets the division to both sides, and keeps the side nearer to the side
 * point as the middle line. It then offsets that line by the amplitude and joins alternate points
 * of the two results. The intermediate values stay in the returned WaveLine.
 */
#include "WaveGeometry.h"

#include "SewingGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// An empty list gives 1e20, so a side without points loses to one that has some.
double NearestDistance(const CZqPoint &p, const QList<CZqPoint> &points)
{
    double nearest = 1e20;
    for (const CZqPoint &q : points)
        nearest = std::min(nearest, Distance(p, q));
    return nearest;
}

} // namespace

// Points at 0, 1, 2 and 3 on a line become 1 and 3. The last point is never removed, and an empty
// list is left alone.
void ThinWavePoints(QList<CZqPoint> &points)
{
    for (int i = 0; i < points.size() - 1; ++i) {
        if (Distance(points[i], points[i + 1]) < 2.0)
            points.removeAt(i);
    }
}

WaveLine BuildWaveLine(const CZqCurve &picked, const CZqPoint &start, const CZqPoint &end,
                       const CZqPoint &side, int onElement, double layerPerPixel, double tol)
{
    WaveLine wave;
    CZqCurve copy = picked;
    // A curve of fewer than three points gets the middle of start and end as an extra point; this
    // works on the copy, not on the picked curve.
    if (copy.GetPtSize() < 3)
        copy.m_ptArray.insert(std::min(1, copy.GetPtSize()), MidPoint(start, end));
    copy.MarkChanged();
    wave.distance = copy.PtToCurveDistance(side);
    wave.count = static_cast<int>(wave.distance / 15.0);
    // A distance of 45 gives 3 and is kept; 40 gives 2 and becomes 4.
    if (wave.count < 3)
        wave.count = 4;
    wave.spacing = onElement == 1 ? 0.8 : wave.distance * 0.1;

    QList<PT_ON_CURVE_INFO> records;
    GetCurveDividerPoint(&copy, wave.spacing, records, start, end, tol);
    for (const PT_ON_CURVE_INFO &record : records)
        wave.divided.Add(record.pt, 1);

    QList<CZqPoint> left, right;
    CurveSidePoints(wave.divided, onElement == 1 ? 15.0 : wave.distance, left, right);
    wave.leftNearest = NearestDistance(side, left);
    wave.rightNearest = NearestDistance(side, right);
    wave.rightSide = wave.leftNearest > wave.rightNearest;
    ThinWavePoints(left);
    ThinWavePoints(right);
    wave.middle = wave.rightSide ? right : left;

    // With 4 steps at 0.5 units per pixel the amplitude is floor(3.0), so 3.
    wave.amplitude = onElement == 1 ? 3.0 : std::floor(wave.count * layerPerPixel + 1.0);
    CurveSidePoints(WorkCurveThrough(wave.middle), wave.amplitude, left, right);
    // The wave starts on the offset that faces the curve and alternates.
    const QList<CZqPoint> &first = wave.rightSide ? left : right;
    const QList<CZqPoint> &second = wave.rightSide ? right : left;
    // Five points give first 0, second 1, first 2, second 3; the odd last point is not used.
    for (int i = 0; i < first.size() - 1; i += 2) {
        wave.zigzag.Add(first[i], 1);
        wave.zigzag.Add(second[i + 1], 1);
    }
    wave.zigzag.SetIsInSertPt(1);
    wave.zigzag.RemoveSelfCrossPt();
    return wave;
}
