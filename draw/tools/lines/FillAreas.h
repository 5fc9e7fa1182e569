// Closed areas for the fill tools: the curve block under a click, the candidate records of a
// selection, the search for the area around a click among curves that cross or touch, the
// chaining of an outline and the fill region built from it. Pure functions over the layer's
// data; the fill tools call them for their preview-free right clicks and the tests call them
// alone. Angles are radians with pi taken as 3.1415926.
#pragma once

#include "kernel/CZqLayer.h"
#include "kernel/FillBlock.h"
#include "kernel/FillColorRegion.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqRecords.h"

#include <QList>

#include <functional>

namespace FillAreas {

constexpr double kHalfPi = ZqConst::kTruncatedPi / 2.0;
constexpr double kTwoPi = ZqConst::kTruncatedPi * 2.0;
// Degrees in a radian as the search measures triangles.
constexpr double kDegreesPerRadian = 180.0 / ZqConst::kTruncatedPi;
// Blocks of this many curves or more are never taken as a selection.
constexpr int kMaxBlockCurves = 25;
// The message when the search has fewer than two curves.
constexpr int kNoClosedAreaText = 61924;

// Words of a CurveRecord the search marks: taken (1) and used (2).
constexpr int kTakenWord = 0;
constexpr int kUsedWord = 1;

// A curve of the crossing graph: its ids, its crossings and its thinned, densified curve.
struct CrossingNode
{
    int curveId = -1;
    int elementId = -1;
    QList<PT_ON_CURVE_INFO> crossings;
    CZqCurve curve;
};

enum class AreaSearch
{
    // Fewer than two candidates: the caller shows kNoClosedAreaText; the outline is emptied.
    FewerThanTwo,
    // The candidates neither cross nor touch: the outline is left as it was.
    NoPiece,
    // The outline holds the walk, closed or not.
    Walked,
};

// The fill tool's state of the block auto-selection: the current block and the curve count
// seen at the last refresh of the layer's blocks.
struct BlockPick
{
    FillBlock block;
    int curveCount = 0;
};

// What a fill tool puts into a new region besides its outline.
struct RegionFill
{
    COLORREF colour = 0;
    int kind = FillColorRegion::KindColour;
    QByteArray picture;
    QString colorName;
    QString colorNo;
    QString pantoneNo;
    double transparency = 1.0;
    double textureScale = 1.0;
    int textureRotation = 0;
    int textureOffsetX = 0;
    int textureOffsetY = 0;
};

// Angles and distances of the search.
double PlanarDistance(const CZqPoint &p, const CZqPoint &q);
double Bearing(const CZqPoint &p, const CZqPoint &q);
double BearingDifference(const CZqPoint &p, const CZqPoint &q, const CZqPoint &r);
double BearingFromDown(const CZqPoint &c, const CZqPoint &r);
// The counter-clockwise angle at c from the direction of a to that of b, in [0, 2 pi).
double TurnAngle(const CZqPoint &c, const CZqPoint &a, const CZqPoint &b);
bool RunsClockwiseAbout(const CZqCurve &curve, const CZqPoint &p);
bool IsProperTriangle(double a, double b, double c);
// The angle between sides a and b (opposite c) in degrees; 0 for no triangle.
double TriangleAngleDegrees(double a, double b, double c);
// The distance of p to a two-point curve's segment; 1e20 for any other curve.
double PointToSegmentDistance(const CZqPoint &p, const CZqCurve &curve);

// A crossing where a's first or last point meets an end of b (point index 0 or n - 1), else
// one with point index -1 and no point.
PT_ON_CURVE_INFO SharedEndCrossing(const CZqCurve &a, const CZqCurve &b);
// The vertex index a crossing carries in the search (CrossingPointIndex; -1 marks none).
int CrossingIndex(const PT_ON_CURVE_INFO &crossing);
void CopyCrossings(const QList<PT_ON_CURVE_INFO> &from, QList<PT_ON_CURVE_INFO> &to);
// The piece of source between two crossings, the one of the smaller index first (B's on a tie).
void MakeCrossingPiece(CZqCurve &piece, int indexA, const CZqPoint &pointA, int indexB,
                       const CZqPoint &pointB, const CZqCurve &source);
// Walks from the path's last piece to the touching piece of the smallest turn until the path
// returns to its start or no piece touches its end.
void WalkClosedBoundary(ZqList<CurveRecord> &pieces, ZqList<CurveRecord> &path, const CZqPoint &p);
AreaSearch FindClosedArea(const ZqList<CurveRecord> &candidates, ZqList<CurveRecord> &outline,
                          const CZqPoint &p, int reserved);

// Puts the records in chain order in place (within 1.0), reversing where needed; records
// that meet none of the chain are dropped.
void ChainCurveRecords(ZqList<CurveRecord> &records);
int CopyRecordCurves(const ZqList<CurveRecord> &records, ZqList<CZqCurve> &curves);
// True when the records' curves close into one area (false for none).
bool RecordsCloseArea(const ZqList<CurveRecord> &records);
void ResetMatTextRecord(StruMatInfo &record);

// With the drag selection empty: refreshes the layer's blocks when needed and selects the
// curves of the first block whose box holds p (1 to 24 of them). True when it selected.
bool SelectBlockAt(CZqLayer &layer, BlockPick &pick, const CZqPoint &p);
// Which curves of a selection may outline a fill: those of JMX state 0, or every curve.
enum class CandidateCurves
{
    FillLines,
    Any,
};
// The records of the selection's curves that the layer still holds and that take part in fills.
ZqList<CurveRecord> MakeCandidateRecords(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection,
                                         CandidateCurves curves = CandidateCurves::FillLines);

// The closed-area decision over the candidates for a click at p.
struct AreaDecision
{
    ZqList<CurveRecord> outline;
    // FindClosedArea ran and had fewer than two candidates: the message is due.
    bool fewerThanTwo = false;
    // FindClosedArea ran and left no outline: the fill ends here.
    bool noOutline = false;
    // The outline closes: a region may be built.
    bool closed = false;
};
AreaDecision DecideClosedArea(const ZqList<CurveRecord> &candidates, const CZqPoint &p);

// True when the region has no outline records or all of them lie on frame curves.
bool IsFrameRegion(CZqLayer &layer, const FillColorRegion &region);
// The region of a closed outline: the selection as its outline elements, the chained
// records, state word 1 and the tool's fill.
FillColorRegion BuildRegion(const ZqList<QOELEMENTINFO> &selection, ZqList<CurveRecord> outline,
                            const RegionFill &fill);
// Adds the region to the layer, and as a frame region too where it is one; clears the
// region-state word.
void StoreRegion(CZqLayer &layer, const FillColorRegion &region);

// The index of the topmost region whose outline holds p, or -1; materialFlag receives the
// material flag of each region passed (so after a miss that of region 0).
int FindRegionAt(CZqLayer &layer, const CZqPoint &p, int &materialFlag);
// The index of the topmost region that accept takes and whose outline holds p, or -1.
int FindRegionAt(CZqLayer &layer, const CZqPoint &p,
                 const std::function<bool(const FillColorRegion &)> &accept);
// The same for a region whose outline holds every one of the points.
int FindRegionHolding(CZqLayer &layer, const QList<CZqPoint> &points,
                      const std::function<bool(const FillColorRegion &)> &accept);

} // namespace FillAreas
