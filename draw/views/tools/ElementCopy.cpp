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

int AddPartElementToLayer(CZqLayer &layer, CZqBase &element, int *addedId)
{
    const int mode = CZqDatasBlock::GetElementMode(&element);
    int id = -1;
    switch (mode) {
    case CZqDatasBlock::ModeCurve:
        id = layer.AddCurve(static_cast<CZqCurve &>(element));
        break;
    case CZqDatasBlock::ModeRect:
        id = layer.AddRect(static_cast<CZqRect &>(element));
        break;
    case CZqDatasBlock::ModeCircle:
        id = layer.AddCircle(static_cast<CZqCircle &>(element));
        break;
    case CZqDatasBlock::ModeText:
        id = layer.AddText(static_cast<CZqText &>(element));
        break;
    case CZqDatasBlock::ModePart:
        id = layer.AddPart(static_cast<CZqPartDatas &>(element));
        break;
    default:
        return -1;
    }
    if (addedId)
        *addedId = id;
    return mode;
}
