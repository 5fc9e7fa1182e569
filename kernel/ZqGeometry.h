// Geometry helpers the elements share, and the free functions of this kernel part.
#pragma once

#include "CZqPoint.h"
#include "ZqList.h"
#include "ZqTypes.h"

#include <QList>
#include <QPolygonF>

class CZqBase;

double Distance(const CZqPoint &p, const CZqPoint &q);
// The extent of the elements, smaller corner first; no point when there is none.
ZQRECT GetArrayExternalRect(const QList<CZqBase *> &elements);

namespace ZqGeom {

// The "no extent" rectangle: every corner coordinate 1e20.
ZQRECT NoExtent();
bool HasExtent(const ZQRECT &rc);
// Grows acc by r (an r without extent changes nothing).
void Unite(ZQRECT &acc, const ZQRECT &r);
ZQRECT BoundsOf(const QPolygonF &poly);
ZQRECT BoundsOf(const ZqList<CZqPoint> &points);
double PointSegmentDistance(const QPointF &p, const QPointF &a, const QPointF &b);
// Distance to the polyline (closed: with the segment back to the start).
double PointPolylineDistance(const QPointF &p, const QPolygonF &poly, bool closed);
double PolylineLength(const QPolygonF &poly, bool closed);
// Unsigned area of a closed polygon.
double PolygonArea(const QPolygonF &poly);
bool SegmentMeetsBox(const QPointF &a, const QPointF &b, const ZQRECT &box);
// mode 1: every point inside box; mode 2: any part inside or crossing.
bool PolylineOnBox(const QPolygonF &poly, bool closed, const ZQRECT &box, int mode);
// The reflection at the line through a and b; identity when they coincide.
QTransform Reflection(const QPointF &a, const QPointF &b);
// Maps x and y of a point that is set; a no point stays as it is.
void MapPoint(const QTransform &t, CZqPoint &p);
// How near the mirror's axis a point lies on it, in x and in y.
inline constexpr double kOnMirrorAxis = 0.01;
// The one mirror of the drawing: p mirrored across the line through a and b (Reflection), as
// curves, texts, circles, parts and fills mirror their points; nothing moves when a and b
// coincide, and a point on the axis (within kOnMirrorAxis) stays exactly where it is.
void MirrorPoint(const CZqPoint &a, const CZqPoint &b, CZqPoint &p);
// The linear scale factor of a similarity transform.
double ScaleOf(const QTransform &t);
// Points on the ellipse (semi-axes rx, ry, turned by rotation degrees) from start degrees over
// sweep degrees (y down, so positive sweeps turn clockwise on screen); both ends included.
QPolygonF ArcPolygon(const QPointF &centre, double rx, double ry, double rotation, double start,
                     double sweep);
// The angle in degrees that t turns the direction of angle degrees into.
double MapAngle(const QTransform &t, double angle);

} // namespace ZqGeom
