#include "FillColorRegion.h"

#include "ZqPaint.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr quint16 kRecordVersion = 1;

} // namespace

void CurveRecord::Serialize(CArchive &ar, const QString &version)
{
    curve.Serialize(&ar, version);
    ZqSerial::Io(ar, sourceId);
    ZqSerial::Io(ar, refPt);
    for (int &w : words)
        ZqSerial::Io(ar, w);
}

void FillColorRegion::ChangeElementID(int kind, int oldId, int newId)
{
    ChangeElementIDs(IdMap{{qMakePair(kind, oldId), newId}});
}

void FillColorRegion::ChangeElementIDs(const IdMap &newIds)
{
    for (QOELEMENTINFO &info : outlineInfo) {
        const auto found = newIds.constFind(qMakePair(info.kind, info.id));
        if (found != newIds.cend())
            info.id = found.value();
    }
    for (CurveRecord &rec : outlineRecords) {
        const auto found = newIds.constFind(qMakePair(int(ZQ_KIND_CURVE), rec.sourceId));
        if (found != newIds.cend())
            rec.sourceId = found.value();
    }
    rendered.Reset();
}

void FillColorRegion::Serialize(CArchive &ar, const QString &version)
{
    using ZqSerial::Io;
    if (!ar.OpenObject(ZqTags::kFillRegion, kRecordVersion))
        return;
    ZqSerial::IoList(ar, outlineInfo, 12);
    ZqSerial::IoEach(ar, outlineRecords, 16, [&](CurveRecord &rec) { rec.Serialize(ar, version); });
    Io(ar, fillColor);
    Io(ar, picture);
    Io(ar, fillKind);
    Io(ar, stateWord);
    for (int &g : gradient)
        Io(ar, g);
    Io(ar, edgeColor);
    Io(ar, brushMode);
    Io(ar, colorName);
    Io(ar, colorNo);
    Io(ar, pantoneNo);
    Io(ar, transparency);
    Io(ar, textureScale);
    Io(ar, textureRotation);
    Io(ar, textureOffsetX);
    Io(ar, textureOffsetY);
    Io(ar, materialFlag);
    matInfo.Serialize(ar);
    Io(ar, refPoint);
    double r[4] = {textureRect.x(), textureRect.y(), textureRect.width(), textureRect.height()};
    for (double &v : r)
        Io(ar, v);
    if (ar.IsLoading()) {
        textureRect = QRectF(r[0], r[1], r[2], r[3]);
        rendered.Reset();
    }
    ar.EndObject();
}

void DaoElementRegion::Serialize(CArchive &ar, const QString &version)
{
    if (!ar.OpenObject(ZqTags::kPicture, kRecordVersion))
        return;
    bounds.Serialize(&ar, version);
    ZqSerial::Io(ar, picture);
    ZqSerial::Io(ar, angle);
    for (QString &t : texts)
        ZqSerial::Io(ar, t);
    if (ar.IsLoading())
        aux.Reset();
    ar.EndObject();
}

void DrawColourFills(QPainter *painter, const ZqList<FillColorRegion> &regions)
{
    for (const FillColorRegion &region : regions) {
        if (region.fillKind != FillColorRegion::KindColour || region.outlineRecords.isEmpty())
            continue;
        QPolygonF outline;
        for (const CurveRecord &rec : region.outlineRecords)
            outline += rec.curve.GetOutline();
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        painter->fillPath(path, ZqPaint::ToQColor(region.fillColor));
    }
}
