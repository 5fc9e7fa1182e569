// The fastener table's rows: the layer's fittings (the part statistics' entries) grouped so
// that parts of one name and container whose materials the group's first part has share a
// row, with the material count and the total text of the table.
#pragma once

#include <QList>
#include <QString>

#include <set>

class CPartStatistics;
class CZqLayer;
class CZqPartDatas;

struct StruFastenerGroup
{
    QString strPartName;
    QString strContainerName;
    // Entries merged into the group, from 1.
    int nGraphCount = 1;
    // The material ids of the group's first part's materials.
    std::set<QString> setMatMID;
    // The entries' positions in the statistics; the smallest is the group's first part.
    std::set<int> setEntryPos;

    int FirstEntry() const { return setEntryPos.empty() ? -1 : *setEntryPos.begin(); }
};

namespace FastenerGroups {

// The material record's type and count slots.
inline constexpr int TypeSlot = 2;
inline constexpr int CountSlot = 34;

// Groups of the collected statistics in entry order. An entry joins the first group of its
// name and container when that group has each of its material ids; otherwise it starts a
// new group (later groups of those names are not looked at).
QList<StruFastenerGroup> Build(CZqLayer &layer, const CPartStatistics &statistics);
// "%d" of the sum of the counts (slot 34, read as a leading number) of the part's materials
// that have a type (slot 2); empty without a part.
QString MaterialCount(const CZqLayer &layer, const CZqPartDatas *part);
// "<pieces>片<on>个;  片外<off>个;  总计<sum>个" with the texts by number.
QString TotalText(const CPartStatistics &statistics);

} // namespace FastenerGroups
