// Notches on a host curve, for the tools that break a host and make its notches again: a notch
// is a two-point curve with the notch state, a number and its position along its host (from
// the host's first point); the host lists the numbers, the layer and the host's cut piece list
// the notches.
#pragma once

#include "CZqCurve.h"
#include "ZqList.h"
#include "ZqRecords.h"

#include <QList>

#include <deque>

class CZqLayer;

// The references of the layer's notches on the host, number by number.
void AfxGetDKInfoByCurve(const CZqCurve &host, CZqLayer &layer, ZqList<QOELEMENTINFO> &notches);
// For a break of the host at pt: copies of the listed notches that lie beyond pt go into
// removed, and their references onto the queue, to be deleted; they leave the host's and the
// layer's notch lists. The others stay.
void AfxDeleteDKOnCurve(CZqCurve &host, const CZqPoint &pt, const ZqList<QOELEMENTINFO> &notches,
                        QList<CZqCurve> &removed, CZqLayer &layer, std::deque<QOELEMENTINFO> &queue);
// A new notch across the host at position along it: length long (centred on the host), along
// the slope (1e20 upright), numbered by the layer's counter, with the host's cut-piece mark and
// a line mode of lineMode when it is above 0; listed by the layer, the host and the host's cut
// piece. Returns its reference; none (id -1) when the host is not a curve of the layer or the
// position lies off it.
QOELEMENTINFO AfxDoDaoKouOnCur(CZqLayer &layer, const QOELEMENTINFO &host, double position, double slope,
                               double length, int lineMode);
