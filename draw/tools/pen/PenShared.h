// Operations of the free pen that other tools share: appending reference lists and boundary
// curve records, the "no point" test, length labels and the input bar's reset.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/FillColorRegion.h"
#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

#include <QString>

#include <initializer_list>

class CQoViewHost;
class CZqLayer;
class QPainter;

// The record a fill region keeps for each boundary curve: the kernel's curve record (curve
// built as (2, 0, 1, 0), source element id, reference point "no point", four words).
using BoundaryCurveRecord = CurveRecord;

// Appends each reference of src to dest in order; dest keeps its earlier entries.
void AppendElementInfos(ZqList<QOELEMENTINFO> &dest, const ZqList<QOELEMENTINFO> &src);
// Appends a copy of each record of src to dest in order.
void AppendCurveRecords(ZqList<BoundaryCurveRecord> &dest, const ZqList<BoundaryCurveRecord> &src);
// A length in layer units as text in the program's current length unit.
QString PenLengthText(const CQoViewHost &host, double length);
// A length label: magenta on a transparent background, at the point (layer units, truncated),
// only while the layer shows data ("显示数据").
void DrawPenLabel(QPainter *painter, const CZqLayer *layer, const CZqPoint &at, const QString &text);
// The free pen's text of that number (its own table behind the language file's), as
// AfxStrToUniCodeStr gives it.
QString PenText(int id);
// The message box of that text number (AfxSourcerMessageBox).
int PenMessageBox(int id);
// The tool input bar's fields of those numbers (0 to 3) become "0".
void ResetInputBarFields(const CQoViewHost &host, std::initializer_list<int> fields);
