#include "FastenerGroups.h"

#include "draw/resources/CPartStatistics.h"
#include "draw/resources/ResourceTexts.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxConvert.h"

#include <algorithm>

namespace {

using FastenerGroups::CountSlot;
using FastenerGroups::TypeSlot;

std::set<QString> MaterialIds(const CZqLayer &layer, const CZqPartDatas *part)
{
    std::set<QString> ids;
    if (part)
        for (const StruMatInfo &mark : layer.GetMatInfoByMark(QString::asprintf("%d", part->GetMatMark())))
            ids.insert(mark.GetText(StruMatInfo::kMID));
    return ids;
}

} // namespace

namespace FastenerGroups {

QList<StruFastenerGroup> Build(CZqLayer &layer, const CPartStatistics &statistics)
{
    QList<StruFastenerGroup> groups;
    for (int position = 0; position < statistics.GetFittingCount(); ++position) {
        if (layer.GetPartApt().GetSize() == 0)
            break;
        const StruPartStatInfo entry = statistics.GetFittingEntry(position);
        const std::set<QString> ids = MaterialIds(layer, entry.part);
        auto first = std::find_if(groups.begin(), groups.end(), [&entry](const StruFastenerGroup &group) {
            return group.strPartName == entry.strPartName && group.strContainerName == entry.strContainerName;
        });
        if (first != groups.end() &&
            std::includes(first->setMatMID.begin(), first->setMatMID.end(), ids.begin(), ids.end())) {
            ++first->nGraphCount;
            first->setEntryPos.insert(position);
            continue;
        }
        StruFastenerGroup group;
        group.strPartName = entry.strPartName;
        group.strContainerName = entry.strContainerName;
        group.setMatMID = ids;
        group.setEntryPos = {position};
        groups << group;
    }
    return groups;
}

QString MaterialCount(const CZqLayer &layer, const CZqPartDatas *part)
{
    if (!part)
        return QString();
    int count = 0;
    for (const StruMatInfo &mark : layer.GetMatInfoByMark(QString::asprintf("%d", part->GetMatMark())))
        if (!mark.GetText(TypeSlot).isEmpty())
            count += AfxAtoI(mark.GetText(CountSlot));
    return QString::asprintf("%d", count);
}

QString TotalText(const CPartStatistics &statistics)
{
    const int on = statistics.GetOnPieceTotal();
    const int off = statistics.GetOffPieceTotal();
    return QString::number(statistics.GetPieceCount()) + ResourceText(TextPieces) + QString::number(on) +
           ResourceText(TextPiecesOffPiece) + QString::number(off) + ResourceText(TextPiecesEnd) +
           QStringLiteral(";  ") + ResourceText(TextTotal) + QString::number(on + off) +
           ResourceText(TextPiecesEnd);
}

} // namespace FastenerGroups
