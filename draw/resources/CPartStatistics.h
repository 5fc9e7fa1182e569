// The statistics of a layer's parts: its fitting parts (fittings, text fittings and material
// fasteners) or its process (decoration) parts, each entry with its part's name, its
// container name and the part, grouped by part name. The sizes, group entries and totals come
// with the library's statistics panels.
#pragma once

#include <QList>
#include <QString>

class CZqLayer;
class CZqPartDatas;

struct StruPartStatInfo
{
    QString strPartName;
    // The part's container name.
    QString strContainer;
    CZqPartDatas *part = nullptr;
};

class CPartStatistics
{
public:
    void SetLayer(CZqLayer *layer) { m_pLayer = layer; }
    void CollectFittings();
    void CollectProcessParts();
    int GetFittingCount() const { return int(m_entries.size()); }
    // A copy of entry index; an empty entry when out of range.
    StruPartStatInfo GetFittingEntry(int index) const;
    CZqPartDatas *GetPart(int index) const { return GetFittingEntry(index).part; }

private:
    void Collect(bool (*qualifies)(const CZqPartDatas *));

    CZqLayer *m_pLayer = nullptr;
    QList<StruPartStatInfo> m_entries;
};
