#include "DrawingFilePart.h"

#include "draw/views/base/CZqToolObject.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

#include <QFile>

namespace {

template <typename Element> void CopyElements(ZqArray<Element> &elements, CZqPartDatas &part)
{
    for (int i = 0; i < elements.GetSize(); ++i) {
        CZqBase *copy = elements[i].Clone();
        ResetElementAttributes(*copy);
        part.AddData(copy);
    }
}

} // namespace

std::unique_ptr<CZqPartDatas> ReadDrawingPart(const QString &path, const QString &name,
                                              DrawingPartKinds kinds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    CZqLayer drawing;
    if (!drawing.FromQodBytes(file.readAll()))
        return nullptr;
    auto part = std::make_unique<CZqPartDatas>();
    part->SetPartName(name);
    CopyElements(drawing.GetCurveApt(), *part);
    CopyElements(drawing.GetRectApt(), *part);
    CopyElements(drawing.GetCircleApt(), *part);
    CopyElements(drawing.GetTextApt(), *part);
    if (kinds == DrawingPartKinds::WithParts)
        CopyElements(drawing.GetPartApt(), *part);
    part->SetBasePoint(part->DaoGetMiddlePoint());
    return part;
}
