// The style's material demand rows from the drawing: the materials of its filled regions and
// of its fitting parts. One call is one transaction that holds the style first, so two
// writers of one style never interleave their renumbering and inserts.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "MaterialDemandRows.h"

#include "draw/resources/CPartStatistics.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// Two savers rebuild a style's demand rows from the layer: SaveColorMatching the general ones,
// SaveClothColorMatching those of the document's own colour. Both gather StruMatInfo records with
// the two helpers here and hand them to MaterialDemandRows, which does the database work. Within
// the transaction the order is lock, delete, renumber, insert. A step that fails returns false
// from the lambda at once, and the saver returns what Run reports.
QList<StruMatInfo> RegionMaterials(CZqLayer &layer)
{
    QList<StruMatInfo> materials;
    for (const FillColorRegion &region : layer.GetFillRegionApt()) {
        // Filled regions without a material are passed over. The list is not freed of duplicates,
        // so two regions of one material give two entries.
        if (region.materialFlag)
            materials << region.matInfo;
    }
    return materials;
}

// The material records of the layer's fitting parts.
QList<StruMatInfo> FittingMaterials(CZqLayer &layer)
{
    QList<StruMatInfo> materials;
    CPartStatistics statistics;
    statistics.SetLayer(&layer);
    statistics.CollectFittings();
    for (int i = 0; i < statistics.GetFittingCount(); ++i) {
        const CZqPartDatas *part = statistics.GetPart(i);
        // GetPart may give null for an index, and such an entry adds no material.
        if (part)
            materials << layer.GetMatInfoByMark(QString::number(part->GetMatMark()));
    }
    return materials;
}

} // namespace

// An empty key means the document's own style, m_strStyleMID.
bool CSketchloomDoc::SaveColorMatching(const QString &key)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        MaterialDemandRows rows(data, key.isEmpty() ? m_strStyleMID : key, theApp.m_strUserName);
        if (!rows.Lock())
            return false;
        const QList<StruMatInfo> regions = RegionMaterials(*m_pLayer);
        // The deletes run as a pass of their own before any counting. With both in one loop, the
        // second region of a material would delete what had just been counted for the first.
        for (const StruMatInfo &material : regions) {
            if (!rows.DeleteGeneral(material))
                return false;
        }
        if (!rows.Renumber())
            return false;
        for (const StruMatInfo &material : regions) {
            if (!rows.CountGeneral(material))
                return false;
        }
        for (const StruMatInfo &material : FittingMaterials(*m_pLayer)) {
            if (!rows.AddGeneralOnce(material))
                return false;
        }
        return true;
    });
}

bool CSketchloomDoc::SaveClothColorMatching()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return false;
    // StoreColorScheme calls this inside the transaction of SaveColorSchemes, so Run is then
    // entered a second time on the same connection.
    return ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        MaterialDemandRows rows(data, m_strStyleMID, theApp.m_strUserName);
        if (!rows.Lock() || !rows.DeleteColour(m_strColorNo, m_strColor) || !rows.Renumber())
            return false;
        for (const StruMatInfo &material : RegionMaterials(*m_pLayer)) {
            if (!rows.AddColourOnce(material, m_strColorNo, m_strColor, false))
                return false;
        }
        for (const StruMatInfo &material : FittingMaterials(*m_pLayer)) {
            if (!rows.AddColourOnce(material, m_strColorNo, m_strColor, true))
                return false;
        }
        return true;
    });
}
