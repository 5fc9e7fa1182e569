// A curve: an ordered vertex list, drawn as straight segments (style 1) or as a smooth
// cubic through the vertices (style 2). Measurements work on the vertex polyline.
#pragma once

#include "CZqBase.h"
#include "ZqCurveData.h"
#include "ZqLineReach.h"
#include "ZqList.h"

#include <QList>
#include <QPainterPath>
#include <span>
#include <utility>
#include <vector>

// One segment of the cubic form: x(t) = ax + bx t + cx t^2 + dx t^3, t in [0, T].
struct ZqCubicSegment
{
    double T = 0.0;
    double ax = 0.0, bx = 0.0, cx = 0.0, dx = 0.0;
    double ay = 0.0, by = 0.0, cy = 0.0, dy = 0.0;
};

class CZqCurve : public CZqBase
{
public:
    enum Style
    {
        StylePolyline = 1,
        StyleSmooth = 2
    };

    // Callers append to and edit the vertices in place.
    ZqList<CZqPoint> m_ptArray;
    NotchData m_notch;
    LinkData m_link;
    TopstitchData m_topstitch;
    // The dash layout that pen style 7 draws (SetDash keeps the drawn pen in step).
    DashData m_dash;
    void SetDash(const DashData &dash)
    {
        m_dash = dash;
        InvalidatePen();
        MarkChanged();
    }
    // Pen style 7: the dash runs (the entries when count > 0, else the length followed by the
    // gap, or by the solid length when there is no gap); solid without a positive run.
    QList<double> DashRuns() const;
    MeasureData m_measure;

    CZqCurve();
    CZqCurve(int curveStyle, int penStyle, double penWidth, COLORREF colour);

    QString ClassName() const override { return QStringLiteral("CZqCurve"); }
    CZqBase *Clone() const override { return new CZqCurve(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    // Draws only the vertex runs [first, last] given (ascending, not overlapping), with both end
    // marks; a curve with a patterned pen is drawn whole, so its pattern keeps its phase.
    void DrawRuns(QPainter *painter, std::span<const std::pair<int, int>> runs);
    // The box of each drawn segment's line, from a vertex to the next (a smooth curve's cubic
    // within its control points); a curve of one vertex gives the vertex.
    std::vector<QRectF> SegmentBoxes() const;
    // Whether the line from each vertex to the next is straight (else a smooth curve's cubic).
    bool DrawsStraightLines() const { return m_nCurveStyle != StyleSmooth || m_ptArray.size() < 3; }
    // Where the curve's picture may differ from that of before, its earlier state (layer units,
    // pen reach included; empty when both draw alike): about the changed vertices of a plain
    // polyline drawn solid, the extents of both where a change moves more of it (a smooth
    // curve, a patterned or selected pen, other vertices or looks). ZqCurveRedraw.cpp.
    QRectF DrawnChangeBox(const CZqCurve &before) const;
    // How far the drawn line reaches beyond the lines through the vertices: half the pen's
    // width, and a pixel more for the raster's rounding.
    ZqReach LineReach() const;
    // How far the end mark drawn at vertex reaches beyond it; none when none is drawn there.
    ZqReach EndMarkReach(int vertex) const;
    // Adds to lines a box over each drawn segment (SegmentBoxes) grown by its line's reach, and
    // an end mark's at the ends, so a long wavy curve gives boxes close to its line.
    void AddSegmentLines(ZqLineBoxes &lines) const;
    void Transform(const QTransform &t) override;
    QPolygonF GetOutline() const override;
    // The outline's bounds, read off the vertices.
    ZQRECT GetExternalRect() override;
    bool IsClosedOutline() const override { return false; }

    // flag 1 appends a fixed point; flag 0 sets (or replaces) the moving end.
    void Add(const CZqPoint &pt, int flag);
    // Drops the moving end.
    void Done();
    void Clear();
    int GetPtSize() const { return m_ptArray.GetSize(); }
    CZqPoint GetPoint(int i) const;

    void SetCurveStyle(int style)
    {
        m_nCurveStyle = style;
        Touch(true);
    }
    int GetCurStyle() const { return m_nCurveStyle; }
    int GetIsInSertPt() const { return m_nIsInsertPt; }
    void SetIsInSertPt(int v)
    {
        m_nIsInsertPt = v;
        Touch(false);
    }
    int GetIsCircle() const { return m_nIsCircle; }
    void SetIsCircle(int v)
    {
        m_nIsCircle = v;
        Touch(false);
    }
    int GetIsEllipse() const { return m_nIsEllipse; }
    void SetIsEllipse(int v)
    {
        m_nIsEllipse = v;
        Touch(false);
    }
    int GetIsArcCir() const { return m_nIsArcCir; }
    void SetIsArcCir(int v)
    {
        m_nIsArcCir = v;
        Touch(false);
    }
    int GetIsDrawStaEndpt() const { return m_nIsDrawStaEndpt; }
    void SetIsDrawStaEndpt(int v)
    {
        m_nIsDrawStaEndpt = v;
        Touch(false);
    }
    int GetDZCState() const { return m_nDZCState; }
    void SetDZCState(int v)
    {
        m_nDZCState = v;
        Touch(false);
    }
    int GetChamMark() const { return m_nChamMark; }
    void SetChamMark(int v)
    {
        m_nChamMark = v;
        Touch(false);
    }
    int GetFXKCenterpt() const { return m_nFXKCenterpt; }
    void SetFXKCenterpt(int v)
    {
        m_nFXKCenterpt = v;
        Touch(false);
    }
    int GetZipSewBase() const { return m_nZipSewBase; }
    void SetZipSewBase(int v)
    {
        m_nZipSewBase = v;
        Touch(false);
    }

    CZqPoint GetMinPt();
    CZqPoint GetMaxPt();
    // On the vertex polyline within tol.
    int IsPtOnCurve(const CZqPoint &pt, double tol);
    double PtToCurveDistance(const CZqPoint &pt) const;
    // Index of the first vertex within tol of pt, or -1.
    int GetPtInCurveIndex(const CZqPoint &pt, double tol) const;
    // The first vertex within tol of pt; else the start vertex of the first segment within tol;
    // else -1.
    int GetIndexNew(const CZqPoint &pt, double tol) const;
    // The vertex before pt: the start of the segment nearest to pt when that lies within the
    // default pick tolerance, else -1.
    int PtIsIndex(const CZqPoint &pt) const;

    // The chord-length cubic through the first n vertices (all when n < 0); one segment per
    // pair of neighbours. Returns the number of segments.
    int CubicParaCurve(QList<ZqCubicSegment> &segments, int n = -1) const;
    // The drawn shape: the polyline, or the cubic as Bezier segments.
    QPainterPath GetDrawPath() const;

    // Thins the vertex list, keeping both ends: a vertex goes when it lies closer than minDist
    // to the last kept vertex, or when its distance to the chord from the last kept vertex to
    // the next vertex is at most rel times that chord's length; at most keep - 1 vertices in a
    // row go. Returns how many went.
    int DeleteCurvePtNFixLen(double minDist, int keep, double rel);

    // Tool-view services (CZqCurveTools.cpp). The flags are the callers' and change nothing.
    // Moves pt to its nearest point on the vertex polyline when that lies within r; TRUE then.
    int IsNearPt(CZqPoint &pt, double r, int flag1, int flag2) const;
    // Moves pt to the nearest vertex within r; TRUE then. len is not used.
    int IsNearNodePt(CZqPoint &pt, double r, double len, int flag1, int flag2) const;
    // The point half way along the vertex polyline; no point for an empty curve. mode is not used.
    CZqPoint GetCenterPt(int mode) const;
    // The slope (GetK: dy/dx, 1e20 when vertical) at the point of the vertex polyline nearest
    // pt: that of the segment holding it, the one after it at an inner vertex; a smooth curve of
    // three or more vertices gives the tangent of its drawn shape there. 0 without a segment of
    // length.
    double GetOnCurvePtK(const CZqPoint &pt) const;
    // The first and the last vertex, writable (call MarkChanged after writing); an empty curve
    // hands out a scratch point holding no point.
    CZqPoint &GetCurBeginPt();
    CZqPoint &GetCurEndPt();
    // Adds points of the drawn (smooth) shape between the vertices, keeping every vertex: a
    // segment longer than maxGap gets evenly spaced points, at most maxPerSegment of them.
    // Only a smooth curve of at least minPoints vertices gains points; the points are taken
    // from the cubic and the curve becomes a polyline of them when asPolyline is non-zero.
    // Returns how many points were added.
    int NewInsertPt(double maxGap, int minPoints, int maxPerSegment, int asPolyline);
    // Normal slopes at the vertices (ZqCurveNormals.cpp): the normal of the tangent there, 1e20
    // for a level tangent and 0 for an upright one. A smooth curve of three or more vertices takes
    // the tangent of its drawn cubic; otherwise an inner vertex takes the chord from the vertex
    // before it to the one after it, an end vertex its end segment. Returns the vertex count.
    int GetPtNormValAry(QList<double> &normals) const;
    // The normal slope at vertex i as above; 0 for an index outside the curve.
    double GetNodePtNormVal(int i) const;
    // Cuts the loops out of the vertex list: where two segments that are not neighbours cross,
    // the crossing replaces the vertices between them. Returns how many fewer vertices it has.
    int RemoveSelfCrossPt();
    // The two points 1 unit along the polyline before (towards the first point) and after the
    // point of the curve nearest p; an end of the curve stands in for one beyond it. Both no
    // point for a curve of fewer than two vertices or no length (ZqCurveGeometry.cpp).
    Stru2Pt GetOnCurPtVector(const CZqPoint &p) const;

    // Length fitting and point insertion for the pen tools (ZqCurveFit.cpp). End 1 is the last
    // point, 0 the first; lengths are layer units.
    // Moves that end outwards along its segment by d; with length > 0 the perimeter becomes
    // length (within 0.01) whatever d says. 1 when the curve changed; 0 for a curve of fewer
    // than two points or of no length.
    int StrecthCurve(double d, int end, double length);
    // Cuts d off at that end; with length > 0 the perimeter becomes length. 1 when the curve
    // changed; 0 when nothing or all of it would go.
    int CutCurve(double d, int end, double length);
    // Inserts pt as a vertex where it lies on the polyline within tol (nothing when it is a
    // vertex already); 1 on the curve, 0 off it.
    int AddPoint(const CZqPoint &pt, double tol);
    // The points of the polyline at distance r from centre, in order along the curve (a point
    // on a vertex counts once); their count.
    int GetPtsPt2Cur(double r, const CZqPoint &centre, QList<CZqPoint> &result) const;
    // Node editing for the pen's node editor (ZqCurveNodes.cpp); tolerances in layer units.
    // Deletes the vertex nearest p within tol; 1 then, 0 when none lies there or the curve
    // would keep fewer than two vertices.
    int DeletePoint(const CZqPoint &p, double tol);
    // Moves the vertex nearest p within tol onto p (x and y); its index, or -1 when none lies there.
    int MouseDrag(const CZqPoint &p, double tol);
    // Drags a group of vertices: the vertex nearest press (an inner one) moves by p - press and
    // the others by that amount times their share of the arc length between it and each end,
    // the ends staying. The vertices are taken as they were at the first call with this press,
    // so repeated calls with one press do not add up. 1 when the vertices moved.
    int MouseGroupMod(const CZqPoint &p, const CZqPoint &press);
    // Inserts vertices every spacing along each segment, the vertices kept; a spacing that is
    // not positive inserts nothing. Returns how many.
    int LineInsertPt(double spacing);

    // Chamfers the corner at the end nearer the selected position point (the last end when it is
    // strictly nearer): this curve and the other one, at its end nearer that corner, are both cut
    // back by length, and this curve gets the other's new end as its end, a straight segment
    // between. 0 and nothing changed for a curve of fewer than two points, a length that is not
    // positive or not shorter than either curve.
    int Chamfer(CZqCurve &other, double length);

protected:
    QPen MakePen() const override;

private:
    int m_nCurveStyle = StyleSmooth;
    bool m_bHasMovingPt = false;
    int m_nIsInsertPt = 0;
    int m_nIsCircle = 0;
    int m_nIsEllipse = 0;
    int m_nIsArcCir = 0;
    int m_nIsDrawStaEndpt = 1;
    int m_nDZCState = 0;
    int m_nChamMark = 0;
    int m_nFXKCenterpt = 0;
    int m_nZipSewBase = 0;
    CZqPoint m_scratchEnd;
    // The vertices at the press of a group drag (MouseGroupMod), not stored.
    CZqPoint m_groupPress;
    ZqList<CZqPoint> m_groupBase;
};
