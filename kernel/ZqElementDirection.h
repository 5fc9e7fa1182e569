// The direction of an element at a point: the angle of its outline's segment nearest the point.
#pragma once

class CZqBase;
class CZqPoint;

// Radians, from the segment's first point to its second; 0 for an outline without a segment.
double GetTDirection(const CZqBase &element, const CZqPoint &pt);
