#include "RotateGeometry.h"

#include "CZqToolObject.h"

namespace {

constexpr double DegreesPerRadian = 57.295780490442965;

} // namespace

double SweepDegrees(const CZqPoint &centre, const CZqPoint &from, const CZqPoint &to)
{
    return CZqToolObject::GetAngleBetween(centre, from, to) * DegreesPerRadian;
}

double TurnedPieceAngle(double angle, double turn)
{
    const double sum = angle + turn;
    return sum > 360.0 ? sum - 360.0 : sum;
}
