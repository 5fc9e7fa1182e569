#include "ReshapeGeometry.h"

#include "MoveGeometry.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>

int MovingEndOf(const CZqCurve &curve, const CZqPoint &pt)
{
    if (curve.GetPtSize() == 0)
        return -1;
    const double toFirst = GetDistanceP2P(curve.m_ptArray.first(), pt);
    const double toLast = GetDistanceP2P(curve.m_ptArray.last(), pt);
    if (toLast < toFirst)
        return 0;
    return toLast > toFirst ? 1 : -1;
}

CZqPoint MovingPointOf(const CZqCurve &curve, int end)
{
    CZqPoint moving;
    if (end == 1)
        moving = curve.m_ptArray.first();
    else if (end == 0)
        moving = curve.m_ptArray.last();
    else
        return CZqPoint();
    moving.SetZ(0.0);
    return moving;
}

void MoveCurveEnd(CZqCurve &working, const CZqCurve &picked, int end, const CZqPoint &offset,
                  const CZqPoint &anchor, const CZqPoint &to, int follow)
{
    const int count = working.GetPtSize();
    if ((end != 0 && end != 1) || count == 0 || picked.GetPtSize() != count)
        return;
    CZqPoint &moving = end == 1 ? working.m_ptArray.first() : working.m_ptArray.last();
    moving = CZqPoint(to.x + offset.x, to.y + offset.y, 0.0);
    if (follow) {
        for (int j = 1; j < count - 1; ++j) {
            const CZqPoint &from = picked.m_ptArray.at(j);
            working.m_ptArray[j] = CZqPoint(from.x + to.x - anchor.x, from.y + to.y - anchor.y, 0.0);
        }
    }
    working.MarkChanged();
}

CZqPoint StretchPoint(const CZqPoint &p, const CZqPoint &centre, double sx, double sy)
{
    CZqPoint stretched = p;
    stretched.x = centre.x + (p.x - centre.x) * sx;
    stretched.y = centre.y + (p.y - centre.y) * sy;
    return stretched;
}

void StretchCurvePoints(CZqCurve &curve, const CZqPoint &centre, double sx, double sy)
{
    if (curve.GetLineMode() & 0x8000)
        return;
    for (CZqPoint &p : curve.m_ptArray)
        p = StretchPoint(p, centre, sx, sy);
    curve.MarkChanged();
}

void StretchCurve(CZqCurve &curve, const CZqPoint &centre, double sx, double sy)
{
    if (!curve.GetDaKongState()) {
        StretchCurvePoints(curve, centre, sx, sy);
        return;
    }
    const CZqPoint hole = curve.m_measure.centre;
    ShiftCurveWithCentre(curve, StretchPoint(hole, centre, sx, sy) - hole);
}

void StretchText(CZqText &text, const CZqPoint &centre, double sx, double sy)
{
    text.ScaleCoordinate(centre, std::min(sx, sy));
    text.MakeExternalEx();
}

void StretchPart(CZqPartDatas &part, const CZqPoint &centre, double sx, double sy, int withTexts,
                 PunchHoles holes)
{
    const CZqPoint base = part.GetBasePoint();
    const CZqPoint stretchedBase = StretchPoint(base, centre, sx, sy);
    part.SetBasePoint(stretchedBase);
    part.ScalePartFillReg(sx, sy, centre);
    for (int i = 0; i < part.GetObjectNum(); ++i) {
        CZqBase *object = part.GetObjectPtr(i);
        const QString kind = object->ClassName();
        if (kind == QLatin1String("CZqCurve")) {
            auto *curve = static_cast<CZqCurve *>(object);
            if (curve->GetDaKongState() && holes == PunchHoles::WithBase)
                ShiftCurveWithCentre(*curve, stretchedBase - base);
            else
                StretchCurve(*curve, centre, sx, sy);
        } else if (kind == QLatin1String("CZqText")) {
            if (withTexts)
                StretchText(*static_cast<CZqText *>(object), centre, sx, sy);
        } else if (kind == QLatin1String("CZqPartDatas")) {
            StretchPart(*static_cast<CZqPartDatas *>(object), centre, sx, sy, withTexts, holes);
        } else if (kind == QLatin1String("CZqCircle")) {
            auto *circle = static_cast<CZqCircle *>(object);
            circle->SetCenterpt(StretchPoint(circle->GetCenterPt(), centre, sx, sy));
        }
    }
}
