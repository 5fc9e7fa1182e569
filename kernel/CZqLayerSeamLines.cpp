// CZqLayer: seam allowances that no longer fit their net edges.
#include "CZqLayer.h"

int CZqLayer::DeleteFBianBWL()
{
    int deleted = 0;
    for (int i = m_fjw.GetSize() - 1; i >= 0; --i) {
        const StruFbJbWid link = m_fjw.at(i);
        bool adjusted = false;
        for (const QOELEMENTINFO &edge : m_adjustJb)
            adjusted = adjusted || (edge.id == link.jb.id && edge.kind == link.jb.kind);
        if (!adjusted)
            continue;
        m_fjw.removeAt(i);
        if (DaoDelete(link.fb.id, link.fb.kind))
            ++deleted;
    }
    return deleted;
}
