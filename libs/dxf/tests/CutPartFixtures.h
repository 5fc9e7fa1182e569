// Small builders shared by the piece exchange tests.
#pragma once

#include "CZqCurve.h"

#include <QList>
#include <QPointF>
#include <utility>
#include <vector>

using XyList = std::vector<std::pair<double, double>>;

// A new curve of those points (style 1) with that element ID.
CZqCurve *PieceCurve(const QList<QPointF> &points, int id);

// The x and y of the curve's points.
XyList CurveXy(const CZqCurve *curve);

// Sets the process-wide DXF mode for one scope.
class DxfModeScope
{
public:
    explicit DxfModeScope(int mode);
    ~DxfModeScope();
    DxfModeScope(const DxfModeScope &) = delete;
    DxfModeScope &operator=(const DxfModeScope &) = delete;

private:
    int m_nPrevious;
};
