// Operations of the free pen that other tools share: appending reference lists and boundary
// curve records, and the "no point" test.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/FillColorRegion.h"
#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

// The record a fill region keeps for each boundary curve: the kernel's curve record (curve
// built as (2, 0, 1, 0), source element id, reference point "no point", four words).
using BoundaryCurveRecord = CurveRecord;

// Appends each reference of src to dest in order; dest keeps its earlier entries.
void AppendElementInfos(ZqList<QOELEMENTINFO> &dest, const ZqList<QOELEMENTINFO> &src);
// Appends a copy of each record of src to dest in order.
void AppendCurveRecords(ZqList<BoundaryCurveRecord> &dest, const ZqList<BoundaryCurveRecord> &src);
// True when x or y has a magnitude of at least 1e20.
bool IsNoPoint(const CZqPoint &point);
