// Colour schemes of the layer: the plain and material fills in use read as lists, and a
// scheme's colours and regions laid into them, for drawing or for good.
#include "CZqLayer.h"
#include "ZqImageExport.h"

#include <QHash>

namespace {

// A group number per entry: entries of one key share the position of the first of them.
template <typename Key> QVector<int> GroupsByFirst(const QVector<Key> &keys)
{
    QHash<Key, int> first;
    QVector<int> groups;
    groups.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        groups.append(first.contains(keys[i]) ? first.value(keys[i]) : first.insert(keys[i], i).value());
    return groups;
}

} // namespace

bool CZqLayer::IsMaterialFill(const FillColorRegion &fill)
{
    return fill.fillKind == FillColorRegion::KindTexture || fill.fillKind == FillColorRegion::KindEffect;
}

QVector<int> CZqLayer::GetPureColorArray() const
{
    QVector<int> colours;
    for (const FillColorRegion &fill : m_regions) {
        if (IsFillInUse(fill) && fill.fillKind == FillColorRegion::KindColour)
            colours.append(int(fill.fillColor));
    }
    return colours;
}

QVector<int> CZqLayer::GetSameCrArray() const
{
    return GroupsByFirst(GetPureColorArray());
}

QVector<int> CZqLayer::GetSameMatArray() const
{
    // A fill without a key shares its group with no other: its own position stands for its key.
    QVector<QString> keys;
    for (const FillColorRegion &fill : m_regions) {
        if (!IsFillInUse(fill) || !IsMaterialFill(fill))
            continue;
        const QString key = fill.matInfo.GetText(StruMatInfo::kMID);
        keys.append(key.isEmpty() ? QString(QChar(0)) + QString::number(keys.size()) : key);
    }
    return GroupsByFirst(keys);
}

ZqList<FillColorRegion> CZqLayer::GetMatRegionArrar() const
{
    ZqList<FillColorRegion> regions;
    for (const FillColorRegion &fill : m_regions) {
        if (IsFillInUse(fill) && IsMaterialFill(fill))
            regions.Add(fill);
    }
    return regions;
}

void CZqLayer::ApplyScheme(ZqList<FillColorRegion> &fills, const ZqList<FillColorRegion> &regions,
                           const QVector<int> &regionIndexes, const QVector<int> &colours)
{
    int plain = 0, material = 0;
    for (int i = 0; i < fills.GetSize(); ++i) {
        FillColorRegion &fill = fills[i];
        if (!IsFillInUse(fill))
            continue;
        if (fill.fillKind == FillColorRegion::KindColour) {
            if (plain < colours.size() && colours[plain] != -1) {
                fill.fillColor = COLORREF(colours[plain]);
                fill.rendered.Reset();
            }
            ++plain;
            continue;
        }
        if (!IsMaterialFill(fill))
            continue;
        const int source = material < regionIndexes.size() ? regionIndexes[material] : -1;
        if (source >= 0 && source < regions.GetSize()) {
            fill.fillKind = regions[source].fillKind;
            fill.fillColor = regions[source].fillColor;
            fill.picture = regions[source].picture;
            fill.matInfo = regions[source].matInfo;
            fill.rendered.Reset();
        }
        ++material;
    }
}

void CZqLayer::SetPureColorArray(const QVector<int> &colours)
{
    ApplyScheme(m_regions, {}, {}, colours);
    MarkRegionsChanged();
}

void CZqLayer::SetMatArray(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes)
{
    ApplyScheme(m_regions, regions, regionIndexes, {});
    MarkRegionsChanged();
}

int CZqLayer::SaveThumbImageFileWithProject(const ZqList<FillColorRegion> &regions,
                                            const QVector<int> &regionIndexes, const QVector<int> &colours,
                                            const QString &path, COLORREF bg, const QString &ext, int width,
                                            int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return ZqImageExport::Save(
        [&](QPainter *p) { DaoPermuDraw(regions, regionIndexes, colours, p, 1.0, ZQRECT{}); },
        GetExternalRect(), path, bg, ext, width, height);
}
