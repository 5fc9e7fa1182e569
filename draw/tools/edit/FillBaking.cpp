/*
 * Paints texture fills into the pixels of a placed picture. FindPictureAtSelection gives the
 * picture's index, which BakeTextureFills uses without a range check, so -1 must be handled in
 * between. The picture is decoded into the caller's canvas and the fills are painted there, with
 * layer units mapped to pixels by a transform taken from the picture's bounds. The picture stored
 * in the layer is only read.
 */
#include "FillBaking.h"

#include "PicturePixels.h"

#include "kernel/CZqLayer.h"
#include "kernel/FillColorRegion.h"

#include <QPainter>

#include <algorithm>

int FindPictureAtSelection(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection)
{
    if (layer.GetCurveApt().GetSize() == 0)
        return -1;
    // Stays no point until a curve sets it. Each later curve with points overwrites it, while one
    // that is not found or has no points leaves the earlier position standing.
    CZqPoint at;
    for (const QOELEMENTINFO &entry : selection) {
        if (entry.kind != ZQ_KIND_CURVE)
            continue;
        const CZqCurve *curve = layer.GetCurveByInfo(entry.id, entry.kind, entry.sub);
        if (curve && curve->GetPtSize() > 0)
            at = curve->GetPoint(0);
    }
    if (at.IsInfPt())
        return -1;
    const ZqList<DaoElementRegion> &pictures = layer.GetElementRegionApt();
    // Goes from the back of the list, so where pictures overlap the later one wins.
    for (int i = pictures.size() - 1; i >= 0; --i)
        if (pictures.at(i).bounds.IsPtInRect(at))
            return i;
    return -1;
}

namespace {

// The fill's outline: its own outline copies, else the layer curves it names.
QList<CZqCurve> FillOutline(CZqLayer &layer, const FillColorRegion &region)
{
    QList<CZqCurve> outline;
    for (const CurveRecord &record : region.outlineRecords)
        outline.append(record.curve);
    if (!outline.isEmpty())
        return outline;
    // A reference whose curve the layer does not find is passed over, so the outline can come back
    // empty.
    for (const QOELEMENTINFO &ref : region.outlineInfo)
        if (ref.kind == ZQ_KIND_CURVE)
            if (const CZqCurve *curve = layer.GetCurveByInfo(ref.id, ref.kind, ref.sub))
                outline.append(*curve);
    return outline;
}

// The texture as it is painted: half size when it is large in both directions.
QImage PaintedTexture(const QImage &texture)
{
    // Both sides must exceed 40: a texture of 100 by 30 stays as it is, one of 100 by 80 becomes
    // 50 by 40.
    if (texture.width() > kFullSizeTextureLimit && texture.height() > kFullSizeTextureLimit)
        return texture.scaled(texture.width() / 2, texture.height() / 2, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    return texture;
}

} // namespace

FillBakeResult BakeTextureFills(CZqLayer &layer, int picture, const QSet<int> &regions, QImage *canvas)
{
    const DaoElementRegion &target = layer.GetElementRegionApt().at(picture);
    *canvas = DecodePixels(target.picture);
    QTransform toPixels;
    if (canvas->isNull() || !LayerToPicture(target.bounds, canvas->size(), &toPixels))
        return FillBakeResult::NoPicture;
    const double sx = toPixels.m11(), sy = toPixels.m22();
    const CZqPoint start = target.bounds.GetStartPt();
    // A QSet has no fixed order. Sorting makes overlapping fills come out the same each time, the
    // higher index on top.
    QList<int> order(regions.begin(), regions.end());
    std::sort(order.begin(), order.end());
    QPainter painter(canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const int index : order) {
        if (index < 0 || index >= layer.GetFillRegionApt().size())
            continue;
        const FillColorRegion region = layer.GetFillRegionApt().at(index);
        if (region.fillKind != FillColorRegion::KindTexture)
            continue;
        const QList<CZqCurve> outline = FillOutline(layer, region);
        if (outline.isEmpty())
            return FillBakeResult::NoOutline;
        const QImage texture = DecodePixels(region.picture);
        // A texture that does not decode paints nothing.
        if (texture.isNull())
            continue;
        QBrush brush(PaintedTexture(texture));
        // QTransform applies the last call first: the texture is turned, then scaled, then moved
        // to its offset from the picture's start. With sx 0.5, start.x 100 and an offset of 300 it
        // begins at pixel (300 - 100) * 0.5 = 100.
        brush.setTransform(
            QTransform()
                .translate((region.textureOffsetX - start.x) * sx, (region.textureOffsetY - start.y) * sy)
                .scale(region.textureScale * sx, region.textureScale * sy)
                .rotate(region.textureRotation));
        // The value is used as an opacity: 1 paints the texture solid and 0 leaves the picture
        // unchanged.
        painter.setOpacity(region.transparency);
        painter.setBrush(brush);
        painter.drawPath(OutlinePath(outline, toPixels));
    }
    return FillBakeResult::Baked;
}
