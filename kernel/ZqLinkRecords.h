// Cut-piece link records the layer keeps in lists: seam-allowance chamfers, JB/FB width links
// and seam-allowance corners.
#pragma once

#include "CZqPoint.h"
#include "ZqConstants.h"
#include "ZqCurveData.h"
#include "ZqRecords.h"

// A JB curve and its MaiWei (placement) curve.
struct StruJbMw
{
    QOELEMENTINFO jb;
    QOELEMENTINFO mw;
};

// Link number, JB reference, FB reference and the width between them.
struct StruFbJbWid
{
    int linkNo = -1;
    QOELEMENTINFO jb;
    QOELEMENTINFO fb;
    StruFBWidth width;
};

// A chamfer of a seam allowance: mark, corner point, FB reference, chamfer-curve reference.
struct StruParaFb
{
    int chamMark = -1;
    ZQPOINT pt{ZqConst::kNoPoint, ZqConst::kNoPoint, ZqConst::kNoPoint};
    QOELEMENTINFO fb;
    QOELEMENTINFO chamfer;
};

// A seam-allowance corner: its point, the two FB references meeting there and a mark.
struct StruFBJiao
{
    CZqPoint pt;
    QOELEMENTINFO fb1;
    QOELEMENTINFO fb2;
    int mark = -1;
};
