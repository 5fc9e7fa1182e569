/*
 * Stores fill regions and placed pictures, keeps the regions' element ids current, and paints the
 * regions. A region carries copies of its outline curves, and OutlinePath joins these into the one
 * path that both the bounding box and the fills use. DrawRegionFills then paints that path by fill
 * kind as a plain colour, a tiled picture or an effect. Regions without outline curves are skipped
 * there; those with a material and a reference point get a mark from DrawMaterialMarks instead.
 * Cached pictures are not stored, so loading resets them.
 */
#include "FillColorRegion.h"

#include "ZqPaint.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 kRecordVersion = 1;

} // namespace

// The record opens no object of its own, so these fields belong directly to the region's stored
// layout and a change here changes that layout.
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

// Each id is looked up once by its old value, so a swap works: with 1 to 2 and 2 to 1 in one map,
// both ids change places. Two ChangeElementID calls in a row would turn both into 1.
void FillColorRegion::ChangeElementIDs(const IdMap &newIds)
{
    for (QOELEMENTINFO &info : outlineInfo) {
        const auto found = newIds.constFind(qMakePair(info.kind, info.id));
        if (found != newIds.cend())
            info.id = found.value();
    }
    for (CurveRecord &rec : outlineRecords) {
        // A record holds no kind; its source id is looked up as a curve's, so an equal id of
        // another kind leaves it alone.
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
    // The rectangle's parts are returned by value, so they go through an array that is written
    // when storing and filled when loading. Only loading copies it back.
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
    // The cached image belongs to the previous bytes; after the reset it is decoded again from the
    // loaded ones.
    if (ar.IsLoading())
        aux.Reset();
    ar.EndObject();
}

namespace {

QPainterPath OutlinePath(const FillColorRegion &region)
{
    // All records run into one polygon in list order, so they must follow one another around the
    // outline. A gap between the end of one and the start of the next is bridged by a straight
    // line, and a record does not form a hole or a contour of its own.
    QPolygonF outline;
    for (const CurveRecord &rec : region.outlineRecords)
        outline += rec.curve.GetOutline();
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// The picture tiled under the region's texture transform: offset, turn (degrees) and scale.
QBrush TextureBrush(const FillColorRegion &region)
{
    QImage picture;
    // Picture bytes that do not decode give an empty brush, so the region is left unpainted.
    if (!picture.loadFromData(region.picture) || picture.isNull())
        return QBrush(Qt::NoBrush);
    QBrush brush(picture);
    QTransform transform;
    // Applied to the picture in reverse: scale, turn, then offset. With scale 2, 90 degrees and
    // offset (10, 0), the picture point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    transform.translate(region.textureOffsetX, region.textureOffsetY);
    transform.rotate(region.textureRotation);
    // A scale of zero or less is ignored and the picture keeps its own size; a zero scale would
    // collapse the tile.
    if (region.textureScale > 0.0)
        transform.scale(region.textureScale, region.textureScale);
    brush.setTransform(transform);
    return brush;
}

// Concentric diamonds from the centre colour at the start point to the edge colour at the
// end point's distance (|dx| + |dy|), outermost first.
void DrawDiamond(QPainter *painter, const QPainterPath &path, const QPointF &centre, double reach,
                 const QColor &inner, const QColor &outer)
{
    constexpr int kSteps = 32;
    painter->save();
    // Intersecting keeps a clip that is already set on the painter, so the diamonds stay inside
    // both it and the region.
    painter->setClipPath(path, Qt::IntersectClip);
    // Covers the parts of the region that lie beyond the largest diamond.
    painter->fillPath(path, outer);
    painter->setPen(Qt::NoPen);
    // Runs from large to small because each diamond paints over the middle of the one before. At i
    // = 16, t is 0.5: half the reach, in the colour midway between the two.
    for (int i = kSteps; i >= 1; --i) {
        const double t = double(i) / kSteps;
        const double r = reach * t;
        const QColor c = QColor::fromRgbF(inner.redF() + (outer.redF() - inner.redF()) * t,
                                          inner.greenF() + (outer.greenF() - inner.greenF()) * t,
                                          inner.blueF() + (outer.blueF() - inner.blueF()) * t);
        painter->setBrush(c);
        painter->drawPolygon(QPolygonF{centre + QPointF(r, 0), centre + QPointF(0, r), centre - QPointF(r, 0),
                                       centre - QPointF(0, r)});
    }
    painter->restore();
}

// Sand-blast: the edge colour strewn with a fixed noise of centre-colour grains.
QBrush SandBrush(const QColor &centre, const QColor &edge)
{
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(edge);
    // The fixed starting value makes every call produce the same tile, so the grains do not change
    // from one repaint to the next.
    quint32 state = 0x2545F491u;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            // The unsigned 32-bit arithmetic wraps around on overflow, which the sequence relies
            // on.
            state = state * 1664525u + 1013904223u;
            // The top eight bits are used because the low bits of such a generator repeat quickly.
            // They range from 0 to 255, so the limit of 96 turns roughly three pixels in eight
            // into grains.
            if ((state >> 24) < 96)
                tile.setPixelColor(x, y, centre);
        }
    return QBrush(tile);
}

// The first two gradient values are the start point and the next two the end point, in the same
// coordinates as the outline. Mode 3 does not use them, and a mode other than 1, 2 or 3 gives the
// linear gradient.
void DrawEffectFill(QPainter *painter, const FillColorRegion &region, const QPainterPath &path)
{
    const QPointF start(region.gradient[0], region.gradient[1]);
    const QPointF end(region.gradient[2], region.gradient[3]);
    const QColor centre = ZqPaint::ToQColor(region.fillColor);
    const QColor edge = ZqPaint::ToQColor(COLORREF(region.edgeColor));
    switch (region.brushMode) {
    case 1: {
        // The radius is the straight distance to the end point, and the edge colour continues
        // beyond it. For start (0, 0) and end (3, 4) it is 5, while the diamond below reaches 3 +
        // 4 = 7, so in both cases the end point lies on the rim.
        QRadialGradient gradient(start, QLineF(start, end).length());
        gradient.setColorAt(0, centre);
        gradient.setColorAt(1, edge);
        painter->fillPath(path, gradient);
        break;
    }
    case 2:
        DrawDiamond(painter, path, start, std::abs(end.x() - start.x()) + std::abs(end.y() - start.y()),
                    centre, edge);
        break;
    case 3:
        painter->fillPath(path, SandBrush(centre, edge));
        break;
    default: {
        QLinearGradient gradient(start, end);
        gradient.setColorAt(0, centre);
        gradient.setColorAt(1, edge);
        painter->fillPath(path, gradient);
        break;
    }
    }
}

} // namespace

// A region without outline curves gives a null rectangle.
QRectF FillOutlineBox(const FillColorRegion &region)
{
    return region.outlineRecords.isEmpty() ? QRectF() : OutlinePath(region).boundingRect();
}

void DrawMaterialMarks(QPainter *painter, const ZqList<FillColorRegion> &regions)
{
    // Orange, the material tips' colour family; pixels of the screen.
    constexpr COLORREF kMarkColour = 0x0080FF;
    constexpr double kRadius = 6.0;
    constexpr int kNameSlot = 4;
    for (const FillColorRegion &region : regions) {
        // Regions with outline curves are left to DrawRegionFills, so no region is handled by
        // both.
        if (!region.materialFlag || !region.outlineRecords.isEmpty() || region.refPoint.IsInfPt())
            continue;
        // The point must be mapped before the transform is reset. From then on coordinates are
        // device pixels, which keeps the mark and its name the same size at every zoom.
        const QPointF at = painter->transform().map(QPointF(region.refPoint.x, region.refPoint.y));
        painter->save();
        painter->resetTransform();
        const QColor colour = ZqPaint::VisibleColour(painter, kMarkColour);
        painter->setPen(ZqPaint::CosmeticPen(colour, 2.0, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(at, kRadius, kRadius);
        // The arms reach 9 pixels from the centre, 3 beyond the circle.
        painter->drawLine(at - QPointF(kRadius * 1.5, 0), at + QPointF(kRadius * 1.5, 0));
        painter->drawLine(at - QPointF(0, kRadius * 1.5), at + QPointF(0, kRadius * 1.5));
        const QString name = region.matInfo.GetText(kNameSlot);
        if (!name.isEmpty())
            painter->drawText(at + QPointF(kRadius * 2.0, -kRadius), name);
        painter->restore();
    }
}

// Regions are painted in list order, so a later one covers an earlier one where they overlap.
void DrawRegionFills(QPainter *painter, const ZqList<FillColorRegion> &regions)
{
    for (const FillColorRegion &region : regions) {
        if (region.outlineRecords.isEmpty())
            continue;
        const QPainterPath path = OutlinePath(region);
        switch (region.fillKind) {
        case FillColorRegion::KindColour:
            painter->fillPath(path, ZqPaint::ToQColor(region.fillColor));
            break;
        case FillColorRegion::KindTexture:
            painter->save();
            // The value works as an opacity: 1 paints the picture in full and 0 leaves it
            // invisible. It is limited to that range and multiplied by the painter's own opacity,
            // so 0.5 on a painter at 0.5 gives 0.25. The save and restore around it keep it from
            // reaching the next region.
            painter->setOpacity(painter->opacity() * std::clamp(region.transparency, 0.0, 1.0));
            painter->fillPath(path, TextureBrush(region));
            painter->restore();
            break;
        case FillColorRegion::KindEffect:
            DrawEffectFill(painter, region, path);
            break;
        // A region of any other kind paints nothing.
        default:
            break;
        }
    }
}
