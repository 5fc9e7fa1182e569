#include "ElementCopy.h"

#include "CZqToolObject.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqRect.h"
#include "kernel/CZqText.h"

CZqBase *CopyElementForPart(CZqLayer &layer, const QOELEMENTINFO &info)
{
    const int index = layer.GetIndex(info.id, info.kind);
    if (index < 0)
        return nullptr;
    CZqBase *copy = nullptr;
    switch (info.kind) {
    case ZQ_KIND_CURVE:
        copy = layer.GetCurveApt()[index].Clone();
        break;
    case ZQ_KIND_RECT:
        copy = layer.GetRectApt()[index].Clone();
        break;
    case ZQ_KIND_CIRCLE:
        copy = layer.GetCircleApt()[index].Clone();
        break;
    case ZQ_KIND_TEXT:
        copy = layer.GetTextApt()[index].Clone();
        break;
    case ZQ_KIND_PART:
        copy = layer.GetPartApt()[index].Clone();
        break;
    default:
        return nullptr;
    }
    ResetElementAttributes(*copy);
    return copy;
}
