/*
 * Builds the list of materials and colours shown for a drawing, and the list of related materials
 * for one chosen material. DrawingItems walks fastener entries and then fill regions, checking
 * each candidate against the items gathered so far. Series reads library rows into material
 * records. Both make their material items through MaterialItem, which leaves the picture empty;
 * AttachPictures is a separate later step that fills it and shortens the list.
 */
#include "MaterialStripItems.h"

#include "draw/resources/CPartStatistics.h"
#include "draw/resources/ResourceTexts.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Catalogs.h"

namespace MaterialStripItems {

namespace {

// Pairs a JqMaterial column with the slot that receives its text, so another column can be read by
// adding one entry to the table below.
struct MaterialColumn
{
    const char *column;
    int slot;
};

// The columns of a series row and the slots of the material record they fill.
constexpr MaterialColumn SeriesColumns[] = {
    {"MID", 1},         {"cBigType", 2},    {"cMaterialNo", 3}, {"cMaterialName", NameSlot},
    {"cUnit", 5},       {"cWidth", 6},      {"cColorNo", 7},    {"cColor", 8},
    {"cColorEN", 9},    {"cVariety", 10},   {"cVariety2", 11},  {"cSpecs", 12},
    {"cSpecs2", 13},    {"cSpecs3", 14},    {"cKWeight", 15},   {"dPrice", 16},
    {"cMoneyUnit", 17}, {"cLength", 28},    {"cLength2", 29},   {"cLength3", 30},
    {"cGrain", 31},     {"cThickness", 32}, {"cSetupMode", 33}};

// Looks through items of both material kinds, so a material used by a fastener and again as a
// fabric fill appears once, as the fastener's.
bool HasMaterialItem(const QList<StruMatStripItem> &items, const QString &materialId)
{
    return std::any_of(items.begin(), items.end(),
                       [&materialId](const StruMatStripItem &item) { return item.key == materialId; });
}

// The empty key limits the search to colour items. A material item keeps the default colour 0,
// which is also black, and would otherwise hide a black fill.
bool HasColorItem(const QList<StruMatStripItem> &items, COLORREF colour)
{
    return std::any_of(items.begin(), items.end(), [colour](const StruMatStripItem &item) {
        return item.key.isEmpty() && item.colour == colour;
    });
}

// Key and name are taken from the record itself, so kMID and NameSlot must be filled before the
// call.
StruMatStripItem MaterialItem(int kind, int source, const QString &caption, const StruMatInfo &material)
{
    StruMatStripItem item;
    item.kind = kind;
    item.sourceIndex = source;
    item.caption = caption;
    item.materialLine = ResourceText(TextStripMaterialName) + material.GetText(NameSlot);
    item.key = material.GetText(StruMatInfo::kMID);
    item.material = material;
    return item;
}

} // namespace

QList<StruMatStripItem> DrawingItems(CZqLayer &layer)
{
    QList<StruMatStripItem> items;
    // The layer has to be set before collecting, and the entries can be read only after that.
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    for (int i = 0; i < statistics.GetFittingCount(); ++i) {
        // The index counts all fitting entries, including those skipped for having no part, so it
        // can be used with GetFittingEntry again.
        const StruPartStatInfo entry = statistics.GetFittingEntry(i);
        if (!entry.part)
            continue;
        for (const StruMatInfo &material :
             layer.GetMatInfoByMark(QString::asprintf("%d", entry.part->GetMatMark())))
            if (!HasMaterialItem(items, material.GetText(StruMatInfo::kMID)))
                items << MaterialItem(StruMatStripItem::FastenerMaterial, i,
                                      ResourceText(TextStripFastenerName) + entry.strPartName, material);
    }
    const ZqList<FillColorRegion> &regions = layer.GetFillRegionApt();
    // These counters number the fabric fills and the colour fills separately, repeats included.
    // For fills A, red, A, B, with A and B being fabrics not listed before, A gets index 0, B
    // index 2 and red index 0.
    int fabric = 0;
    int colour = 0;
    for (const FillColorRegion &region : regions) {
        if (!region.materialFlag)
            continue;
        if (!HasMaterialItem(items, region.matInfo.GetText(StruMatInfo::kMID)))
            items << MaterialItem(StruMatStripItem::FabricMaterial, fabric, ResourceText(TextStripFabricFill),
                                  region.matInfo);
        ++fabric;
    }
    // Colours come after the materials for more than display: a colour item has an empty key, and
    // HasMaterialItem would take it for a material with an empty id.
    for (const FillColorRegion &region : regions) {
        if (region.materialFlag)
            continue;
        if (!HasColorItem(items, region.fillColor)) {
            StruMatStripItem item;
            item.kind = StruMatStripItem::FillColour;
            item.sourceIndex = colour;
            item.caption = ResourceText(TextStripColourFill);
            item.materialLine = ResourceText(TextStripColourNo) + region.colorNo;
            item.colour = region.fillColor;
            items << item;
        }
        ++colour;
    }
    return items;
}

void AttachPictures(CSQLDataSetBase *data, QList<StruMatStripItem> &items)
{
    // A table name cannot be a bound parameter, so the qualified name is put into the text and
    // only the key is bound.
    const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                             QStringLiteral("JqPicture"));
    const QString sql =
        QStringLiteral("SELECT iPicture FROM %1 WHERE LID = ? AND iPicture IS NOT NULL ORDER BY MID")
            .arg(pictures);
    // The index moves on only when an item stays. After a removal the next item has slid into the
    // same position; advancing there would skip it.
    for (qsizetype i = 0; i < items.size();) {
        StruMatStripItem &item = items[i];
        if (item.kind == StruMatStripItem::FillColour) {
            ++i;
            continue;
        }
        std::unique_ptr<MemoryStream> stream;
        // With no data set the stream stays empty, so the material items are all removed and only
        // colours are left.
        if (data && !item.key.isEmpty()) {
            data->ReadDBIStreamFile(stream, sql, QStringLiteral("iPicture"),
                                    SqlParameters(QVariantList{item.key}));
            data->Close();
        }
        if (stream && !stream->data().isEmpty()) {
            item.picture = stream->data();
            ++i;
        } else {
            // The remaining items keep their sourceIndex, which from here on may differ from their
            // position in the list.
            items.removeAt(i);
        }
    }
}

// Works in two queries: the first reads the three types and the name of the given material, the
// second selects the rows that match all four. The given material is itself among them.
QList<StruMatStripItem> Series(CSQLDataSetBase &data, const QString &materialId)
{
    QList<StruMatStripItem> series;
    if (!data.ExecSql(
            QStringLiteral("SELECT COALESCE(cBigType, '') AS cBigType, COALESCE(cMiddleType, '') AS "
                           "cMiddleType, COALESCE(cSmallType, '') AS cSmallType, "
                           "COALESCE(cMaterialName, '') AS cMaterialName FROM JqMaterial WHERE MID = ?"),
            SqlParameters(QVariantList{materialId})) ||
        data.IsEof()) {
        data.Close();
        return series;
    }
    // Copied out before closing, because the second query reuses the data set. The order must
    // follow the four placeholders below.
    const QVariantList types = {data.GetFieldValue(QStringLiteral("cBigType")),
                                data.GetFieldValue(QStringLiteral("cMiddleType")),
                                data.GetFieldValue(QStringLiteral("cSmallType")),
                                data.GetFieldValue(QStringLiteral("cMaterialName"))};
    data.Close();
    // NULL is read as empty text on both sides, so a material without a small type still matches
    // others without one; a plain comparison with NULL would match nothing.
    if (!data.ExecSql(QStringLiteral("SELECT * FROM JqMaterial WHERE COALESCE(cBigType, '') = ? AND "
                                     "COALESCE(cMiddleType, '') = ? AND COALESCE(cSmallType, '') = ? AND "
                                     "COALESCE(cMaterialName, '') = ? ORDER BY cMaterialNo"),
                      SqlParameters(types)))
        return series;
    // Rows are numbered from 1 here, unlike the indexes from 0 in DrawingItems.
    for (int row = 1; !data.IsEof(); data.MoveNext(), ++row) {
        StruMatInfo material;
        for (const MaterialColumn &column : SeriesColumns)
            material.SetText(column.slot, data.GetFieldValue(QLatin1String(column.column)));
        series << MaterialItem(StruMatStripItem::FabricMaterial, row, ResourceText(TextStripFabricFill),
                               material);
    }
    data.Close();
    return series;
}

} // namespace MaterialStripItems
