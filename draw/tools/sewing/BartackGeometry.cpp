/*
 * Works out the end of a bartack's line and the zigzag over it from points alone.
 * ConstrainBartackEnd turns a pointer position into an end point, and BuildBartack takes a curve
 * of two such points, divides it into equal steps and sets vertices beside them. Both return new
 * values and leave their arguments unchanged.
 */
#include "BartackGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

// 45 degrees in radians, which takes a level end onto a diagonal.
constexpr double kQuarterTurn = 0.78539815;

} // namespace

CZqPoint ConstrainBartackEnd(const CZqPoint &begin, const CZqPoint &rubber, int mode)
{
    CZqPoint end(rubber.x, rubber.y, 0.0);
    switch (mode) {
    case BartackHorizontal:
        // With equal x the levelled end would fall on begin and the line would have no length.
        if (begin.x != rubber.x)
            end = CZqPoint(rubber.x, begin.y, 0.0);
        break;
    case BartackVertical:
        if (begin.y != rubber.y)
            end = CZqPoint(begin.x, rubber.y, 0.0);
        break;
    case BartackDiagonal: {
        // The end is laid level at full length, then turned. From (0, 0) with the pointer at (30,
        // 40) it starts at (50, 0) and lands near (35.4, 35.4). Left of begin the turn's sign is
        // reversed.
        const double length = GetDistanceP2P(begin, rubber);
        if (rubber.x > begin.x) {
            end = CZqPoint(begin.x + length, begin.y, 0.0);
            if (rubber.y != begin.y)
                CZqToolObject::RotatePoint(begin, end, rubber.y < begin.y ? -kQuarterTurn : kQuarterTurn);
        } else if (rubber.x < begin.x) {
            end = CZqPoint(begin.x - length, begin.y, 0.0);
            if (rubber.y != begin.y)
                CZqToolObject::RotatePoint(begin, end, rubber.y < begin.y ? kQuarterTurn : -kQuarterTurn);
        }
        break;
    }
    default:
        break;
    }
    end.z = 0.0;
    return end;
}

CZqCurve BuildBartack(const CZqCurve &line)
{
    CZqCurve bartack(2, 0, 1.0, 0);
    if (line.GetPtSize() != 2)
        return bartack;
    const CZqPoint begin = line.GetPoint(0), end = line.GetPoint(1);
    const double size = GetDistanceP2P(begin, end) * 0.04;
    // Written as a negation so that a NaN size is turned away too.
    if (!(size > 0.0))
        return bartack;
    const double length = GetCurveLength(&line);
    CZqCurve division(2, 0, 1.0, 0);
    division.Add(begin, 1);
    // A line of 100 gives steps of 4 and points at 4 to 96; begin is entry 0, so entry k lies at k
    // * 4.
    for (int k = 1; length > size && k * size < length; ++k) {
        PT_ON_CURVE_INFO record;
        division.Add(GetCurvePartPoint(&line, k * size, record), 1);
    }
    bartack.SetCurveStyle(1);
    const double normal = CZqToolObject::GetNormalSlope(GetK(begin, end));
    CZqPoint previous;
    for (int i = 2; i < division.GetPtSize(); i += 2) {
        CZqPoint first, second;
        CZqToolObject::GetPointsOnSlope(size, normal, division.GetPoint(i), first, second);
        // A negative product means opposite sides of the line. The first vertex has no previous
        // one, so i == 2 is tested first.
        const bool takeFirst = i == 2 || isLeft(begin, end, first) * isLeft(begin, end, previous) < 0.0;
        previous = takeFirst ? first : second;
        previous.z = 0.0;
        bartack.Add(previous, 1);
    }
    bartack.SetIsDrawStaEndpt(0);
    return bartack;
}
