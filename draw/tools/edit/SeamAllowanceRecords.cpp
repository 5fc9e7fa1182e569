#include "SeamAllowanceRecords.h"

#include "kernel/CZqCmdOpCp.h"
#include "kernel/CZqLayer.h"

void MapPieceSeamRecords(CZqLayer &layer, const CZqCmdOpCp &pieces, CQoGroup *group,
                         const std::function<void(CZqPoint &)> &map)
{
    if (!group)
        return;
    ZqList<StruFBJiao> &corners = layer.GetStruFBJiaoApt();
    for (int index : pieces.GetStFBJIndexByGrp(group))
        if (index >= 0 && index < corners.GetSize())
            map(corners[index].pt);
    ZqList<StruParaFb> &parallels = layer.GetStruParaFbApt();
    for (int index : pieces.GetStParaFbByGrp(group)) {
        if (index < 0 || index >= parallels.GetSize())
            continue;
        CZqPoint pt = ZQPt2CZqPt(parallels[index].pt);
        map(pt);
        parallels[index].pt = ZQPOINT{pt.x, pt.y, pt.z};
    }
    layer.MarkRegionsChanged();
}
