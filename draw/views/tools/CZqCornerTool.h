// Finishes the two ends of a new curve where it meets neighbouring lines: each end is trimmed
// back or extended to the crossing with the line meeting it there; a curve lying between the
// two halves of a two-curve outline gets chamfered corners instead. Never the current tool.
#pragma once

#include "CZqToolObject.h"

#include <QList>

#include <optional>

class CZqCornerTool : public CZqToolObject
{
public:
    // A layer curve and its extension line at the end meeting the reference point.
    struct Neighbour
    {
        CZqCurve curve;
        ZQLINE line;
    };

    int Attach(CQoBaseView *view) override;

    // curve is changed in place; reference is the line it was made from.
    void ProcessCurveEnds(CZqCurve &curve, const CZqCurve &reference);
    // Acts only while the pick list holds exactly two curves: each end of the curve is cut
    // against the one of them nearer to it.
    void ProcessCurveEndsBetween(CZqCurve &curve);

    // The crossing record chosen for one end; flag 1 when the curve was chamfered instead.
    PT_ON_CURVE_INFO FindCornerAt(CZqCurve &curve, const CZqCurve &reference, const CZqPoint &end,
                                  int atStart);
    std::optional<Neighbour> FindNeighbour(const CZqCurve &curve, const CZqCurve &reference, int atStart);

    // The first record, replaced by each later one lying before it along the curve (before set)
    // or after it (before not set); equal ones do not replace.
    static PT_ON_CURVE_INFO PickCrossingByOrder(const QList<PT_ON_CURVE_INFO> &list, int before);
    // Angle in degrees between lines of slopes k and b, as the neighbour filter measures it.
    static double SlopeAngle(double k, double b);
    static CZqPoint ReferencePointOnExtension(const CZqCurve &curve, const ZQLINE &line);

private:
    void CollectNeighbours(const CZqPoint &pt, int excludedId);
    void DropNearlyParallel(double k);
    std::optional<Neighbour> PickNearestNeighbour(const CZqCurve &curve, const ZQLINE &line) const;

    QList<Neighbour> m_Neighbours;
};
