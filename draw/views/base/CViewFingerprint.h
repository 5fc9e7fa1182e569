// What decides whether a view draws the layer again: the mapping, the layer and its change
// counts, the element counts of its typed arrays and the sizes of its selection, aid-line and
// fill lists. One remembered value serves all views, so a render after another view's (other
// mapping or layer) draws afresh.
#pragma once

#include "CViewMapping.h"

#include <QtGlobal>

class CZqLayer;

struct CViewFingerprint
{
    CViewMapping mapping;
    const CZqLayer *layer = nullptr;
    quint64 changeCount = 0;
    int parity = 0;
    int arrayCounts[6] = {};
    qint64 listSizes = 0;

    static CViewFingerprint Of(const CViewMapping &mapping, CZqLayer *layer);
    bool operator==(const CViewFingerprint &other) const = default;
};

// The program-wide value of the last render; the user-interface thread reads and writes it.
CViewFingerprint &LastViewFingerprint();
