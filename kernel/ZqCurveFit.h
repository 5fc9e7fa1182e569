// Thinning of a curve's vertex polyline, for the pen tools; the curve's own length fitting,
// point insertion and circle crossings are members of CZqCurve.
#pragma once

#include "CZqCurve.h"

// Thins the curve: both ends stay, and each vertex between them stays when it lies at least
// minGap from the last vertex kept. Returns how many went.
int RemoveMorePoints(CZqCurve &curve, double minGap);
