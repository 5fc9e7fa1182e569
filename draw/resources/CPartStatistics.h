// The statistics of a layer's parts: its fitting parts (fittings, text fittings and material
// fasteners) or its process (decoration) parts, one entry per part with its sizes and cut
// piece, grouped by part name, one group entry per name with its quantities on and off cut
// pieces, and the totals over all names.
#pragma once

#include <QList>
#include <QString>

class CZqLayer;
class CZqPartDatas;

struct StruPartStatInfo
{
    QString strContainerName;
    QString strPartName;
    double dWidth = 0.0;
    double dLength = 0.0;
    int nPartNum = 0;
    QString strCpName = QStringLiteral("NULL");
    QString strAngleLength;
    QString strPlaceMethod;
    QString strPosition;
    QString strNote;
    QString strMatMark;
    int nOnPieceNum = 0;
    int nOffPieceNum = 0;
    int nPieceCount = 0;
    // The part of a per-part entry; null in a group entry.
    CZqPartDatas *part = nullptr;
};

class CPartStatistics
{
public:
    virtual ~CPartStatistics() = default;

    void SetLayer(CZqLayer *layer) { m_pLayer = layer; }
    // Collecting writes each qualifying part's measured width and length into its attributes,
    // except for parts of the other-fittings container, whose stored sizes are shown.
    void CollectFittings();
    void CollectProcessParts();
    void Reset();
    int GetFittingCount() const { return int(m_entries.size()); }
    // A copy of entry index; an empty entry when out of range.
    StruPartStatInfo GetFittingEntry(int index) const;
    CZqPartDatas *GetPart(int index) const { return GetFittingEntry(index).part; }
    int GetGroupCount() const { return int(m_groups.size()); }
    StruPartStatInfo GetGroupEntry(int index) const;
    int GetOffPieceTotal() const { return m_nOffPieceTotal; }
    int GetOnPieceTotal() const { return m_nOnPieceTotal; }
    // Distinct cut pieces carrying collected parts, over all names.
    int GetPieceCount() const { return m_nPieceCount; }

private:
    void Collect(bool (*qualifies)(const CZqPartDatas *));
    static StruPartStatInfo MakeEntry(CZqPartDatas *part);

    CZqLayer *m_pLayer = nullptr;
    QList<StruPartStatInfo> m_entries;
    QList<StruPartStatInfo> m_groups;
    int m_nOffPieceTotal = 0;
    int m_nOnPieceTotal = 0;
    int m_nPieceCount = 0;
};
