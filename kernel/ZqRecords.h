// Small records of the kernel: element references, pen record, crossing record and the
// part-library records.
#pragma once

#include "CZqPoint.h"
#include "ZqConstants.h"

#include <QString>

class CZqCurve;

// Reference kinds of QOELEMENTINFO::kind.
enum ZqElementKind
{
    ZQ_KIND_NONE = -1,
    ZQ_KIND_CURVE = 1,
    ZQ_KIND_RECT = 2,
    ZQ_KIND_ELLIPSE = 3,
    ZQ_KIND_CIRCLE = 4,
    ZQ_KIND_ARC = 5,
    ZQ_KIND_GROUP = 8,
    ZQ_KIND_TEXT = 12,
    ZQ_KIND_PART = 13
};

// Roles carried in QOELEMENTINFO::sub of group members.
enum ZqMemberRole
{
    ZQ_ROLE_SYMMETRY_LINE = 0,
    ZQ_ROLE_AID_LINE = 4,
    ZQ_ROLE_FB_CURVE = 5,
    ZQ_ROLE_GRAIN_LINE = 6,
    ZQ_ROLE_JB_COPY = 7,
    ZQ_ROLE_CHAMFER = 9,
    ZQ_ROLE_NOTCH = 10
};

// An element reference: (id, kind, sub); (-1, -1, -1) names nothing.
struct QOELEMENTINFO
{
    int id = -1;
    int kind = -1;
    int sub = -1;
};

QOELEMENTINFO GetInfoBy3Val(int id, int kind, int sub);
// All three fields equal.
int Is2InfoEqual(const QOELEMENTINFO &a, const QOELEMENTINFO &b);
// The same element: id and kind equal (the role in sub may differ).
inline bool IsSameElement(const QOELEMENTINFO &a, const QOELEMENTINFO &b)
{
    return a.id == b.id && a.kind == b.kind;
}

// An element reference with a colour (inner-line lists of a piece).
struct StruInfoNColor
{
    QOELEMENTINFO info;
    COLORREF color = 0xFFFFFF;
};

// The pen record: style, an unused word, width, colour, a kept word, break A, break B, alpha
// and a word that is not kept.
struct ST_PEN_INFO
{
    int style = 0;
    int unused = 0;
    double width = 1.0;
    COLORREF color = 0;
    int word5 = 0;
    int breakA = 1;
    int breakB = 1;
    int alpha = 10;
    int word9 = 0;
};

// A point on a curve: the segment index is the vertex before it (-1 on the extension before
// the start, n-1 beyond the end); angle is a direction in degrees; flag marks a chamfer.
// An element of the layer's near-element list and its point nearest the searched point.
struct NearPartInfo
{
    int id = -1;
    int kind = -1;
    int sub = -1;
    double x = ZqConst::kNoPoint;
    double y = ZqConst::kNoPoint;
    double z = ZqConst::kNoPoint;
};

struct PT_ON_CURVE_INFO
{
    CZqCurve *curve = nullptr;
    CZqPoint pt;
    int seg = 0;
    double pos = 0.0;
    double angle = 0.0;
    int flag = 0;
};

// The two tangent points of CZqCurve::GetOnCurPtVector.
struct Stru2Pt
{
    CZqPoint pt1;
    CZqPoint pt2;
};

// A fitting's stored sizes (0 = not stored).
struct PeiJianStru
{
    QString name;
    double length = 0.0;
    double width = 0.0;
    double extra = 0.0;
};

// A part-library record: container name, part name and how many.
struct StruPartDatas
{
    QString containerName;
    QString partName;
    int count = 0;
};
