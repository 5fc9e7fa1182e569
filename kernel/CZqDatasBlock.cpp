/*
 * Keeps a block's elements, fill regions and pictures together and copies, draws, measures,
 * transforms and streams them as one. Elements are held through owning pointers, so copying clones
 * them and handing out a pointer never gives ownership away; regions and pictures are held as
 * values. DrawZoomAll and SaveEMFFile both take the combined extent and then go through Draw.
 * Regions refer to elements by id, so a renumbering of elements has to be passed on through the
 * ChangeRegionElementID methods.
 */
#include "CZqDatasBlock.h"

#include "BlockDrawing.h"
#include "ZqElementFactory.h"
#include "ZqGeometry.h"
#include "ZqImageExport.h"
#include "ZqPaint.h"
#include "ZqSerial.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Bytes of an object frame header.
constexpr int kMinFrameSize = 10;

} // namespace

CZqDatasBlock::CZqDatasBlock() = default;

CZqDatasBlock::CZqDatasBlock(const CZqDatasBlock &other)
    : m_regions(other.m_regions), m_elements(other.m_elements)
{
    m_objects.reserve(other.m_objects.size());
    for (const auto &obj : other.m_objects)
        m_objects.emplace_back(obj->Clone());
}

CZqDatasBlock &CZqDatasBlock::operator=(const CZqDatasBlock &other)
{
    if (this != &other) {
        // The clones are made before anything here is touched, so an exception while cloning
        // leaves the element list as it was. After the swap the old elements die with the
        // temporary, and pointers to them obtained earlier become invalid.
        CZqDatasBlock copy(other);
        m_objects.swap(copy.m_objects);
        m_regions = other.m_regions;
        m_elements = other.m_elements;
    }
    return *this;
}

CZqDatasBlock::~CZqDatasBlock() = default;

CZqBase *CZqDatasBlock::GetObjectPtr(int i) const
{
    if (i < 0 || i >= GetObjectNum())
        return nullptr;
    return m_objects[static_cast<size_t>(i)].get();
}

int CZqDatasBlock::AddData(CZqBase *element)
{
    if (!element)
        return 0;
    // A second owning pointer to the same element would delete it twice. When 0 is returned the
    // block has not taken the element, and it stays with the caller.
    for (const auto &obj : m_objects) {
        if (obj.get() == element)
            return 0;
    }
    m_objects.emplace_back(element);
    return 1;
}

void CZqDatasBlock::ReleaseBlockDatas()
{
    // Destroys the elements, so pointers from GetObjectPtr or GetObjects must not be used
    // afterwards.
    m_objects.clear();
    m_regions.clear();
    m_elements.clear();
}

int CZqDatasBlock::GetElementMode(const CZqBase *element)
{
    if (!element)
        return ModeOther;
    // The class name must match exactly: a derived class that reports a name of its own gets
    // ModeOther unless it is listed here.
    const QString name = element->ClassName();
    if (name == QLatin1String("CZqCurve"))
        return ModeCurve;
    if (name == QLatin1String("CZqRect"))
        return ModeRect;
    if (name == QLatin1String("CZqCircle"))
        return ModeCircle;
    if (name == QLatin1String("CZqText"))
        return ModeText;
    if (name == QLatin1String("CZqEllipse"))
        return ModeEllipse;
    if (name == QLatin1String("CZqPartDatas") || name == QLatin1String("CZqPieceDatas"))
        return ModePart;
    return ModeOther;
}

QList<CZqBase *> CZqDatasBlock::GetObjects() const
{
    // The pointers are borrowed and come in drawing order; they hold only as long as the block
    // keeps the elements.
    QList<CZqBase *> list;
    list.reserve(GetObjectNum());
    for (const auto &obj : m_objects)
        list.append(obj.get());
    return list;
}

void CZqDatasBlock::ChangeRegionElementID(int kind, int oldId, int newId)
{
    for (FillColorRegion &region : m_regions)
        region.ChangeElementID(kind, oldId, newId);
}

void CZqDatasBlock::ChangeRegionElementIDs(const FillColorRegion::IdMap &newIds)
{
    // Exchanging two ids needs the map: single changes from 1 to 2 and then from 2 to 1 would
    // leave both outlines at 1.
    for (FillColorRegion &region : m_regions)
        region.ChangeElementIDs(newIds);
}

void CZqDatasBlock::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    // The scale goes to DrawBlockAtScale alone; the callback draws at 1.0 so that it is not
    // applied a second time.
    DrawBlockAtScale(painter, scale, m_regions, [this, painter, &clip] {
        for (DaoElementRegion &element : m_elements)
            element.bounds.Draw(painter, 1.0, clip);
        for (const auto &obj : m_objects)
            obj->Draw(painter, 1.0, clip);
    });
}

void CZqDatasBlock::DrawZoomAll(QPainter *painter, const ZQRECT &target)
{
    const ZQRECT extent = GetDataExternalRect();
    if (!painter || !ZqGeom::HasExtent(extent))
        return;
    // The corners of target may come in any order: (100, 0) and (0, 50) give the box from (0, 0)
    // to (100, 50).
    const QRectF box(QPointF(std::min(target.pt1.x, target.pt2.x), std::min(target.pt1.y, target.pt2.y)),
                     QPointF(std::max(target.pt1.x, target.pt2.x), std::max(target.pt1.y, target.pt2.y)));
    painter->save();
    // Passing true combines the fit with the painter's present transform instead of replacing it;
    // save and restore confine it to this call.
    painter->setTransform(ZqImageExport::FitTransform(extent, box, 0.0), true);
    Draw(painter, 1.0, ZQRECT{});
    painter->restore();
}

ZQRECT CZqDatasBlock::GetUnitDataExternalRect() const
{
    return GetArrayExternalRect(GetObjects());
}

ZQRECT CZqDatasBlock::GetDataExternalRect() const
{
    ZQRECT rc = GetUnitDataExternalRect();
    // Fill outlines and picture frames can reach beyond the elements, and a fit to the elements
    // alone would cut them off.
    for (const FillColorRegion &region : m_regions) {
        for (const CurveRecord &rec : region.outlineRecords)
            ZqGeom::Unite(rc, ZqGeom::BoundsOf(rec.curve.GetOutline()));
    }
    for (const DaoElementRegion &element : m_elements)
        ZqGeom::Unite(rc, ZqGeom::BoundsOf(element.bounds.GetOutline()));
    return rc;
}

int CZqDatasBlock::SaveEMFFile(const QString &path, COLORREF bg, int flag)
{
    Q_UNUSED(flag);
    return ZqImageExport::Save([this](QPainter *p) { Draw(p, 1.0, ZQRECT{}); }, GetDataExternalRect(), path,
                               bg, QStringLiteral("png"));
}

void CZqDatasBlock::Transform(const QTransform &t)
{
    for (const auto &obj : m_objects)
        obj->Transform(t);
    for (FillColorRegion &region : m_regions) {
        for (CurveRecord &rec : region.outlineRecords)
            rec.curve.Transform(t);
        // Whatever moves the outlines also resets rendered, here as in ScaleFillRegions.
        region.rendered.Reset();
    }
    for (DaoElementRegion &element : m_elements) {
        element.bounds.Transform(t);
        element.aux.Reset();
    }
}

void CZqDatasBlock::ScaleFillRegions(double sx, double sy, const CZqPoint &centre)
{
    for (FillColorRegion &region : m_regions) {
        for (CurveRecord &rec : region.outlineRecords) {
            for (CZqPoint &p : rec.curve.m_ptArray) {
                // The centre stays fixed: with centre.x = 10 and sx = 2, x = 15 becomes 20.
                // Elements and pictures are not touched, so the caller has to scale them itself
                // where they should follow.
                p.x = centre.x + (p.x - centre.x) * sx;
                p.y = centre.y + (p.y - centre.y) * sy;
            }
        }
        region.rendered.Reset();
    }
}

void CZqDatasBlock::Serialize(CArchive &ar, const QString &version)
{
    if (ar.IsStoring()) {
        ar << qint32(m_objects.size());
        for (const auto &obj : m_objects)
            obj->Serialize(&ar, version);
    } else {
        // Reading replaces the content, so the block is emptied before the first element arrives.
        ReleaseBlockDatas();
        const int objects = ar.ReadCount(kMinFrameSize);
        for (int i = 0; i < objects && ar.IsOk(); ++i) {
            std::unique_ptr<CZqBase> element(ZqElementFactory::Read(&ar, version));
            // An element that could not be read is left out, so the block may end up with fewer
            // elements than the stored count.
            if (element)
                m_objects.push_back(std::move(element));
        }
    }
    // Serves both storing and loading. The order of elements, regions, pictures is the stored
    // layout and must stay the same in both directions.
    ZqSerial::IoEach(ar, m_regions, kMinFrameSize,
                     [&](FillColorRegion &region) { region.Serialize(ar, version); });
    ZqSerial::IoEach(ar, m_elements, kMinFrameSize,
                     [&](DaoElementRegion &element) { element.Serialize(ar, version); });
}
