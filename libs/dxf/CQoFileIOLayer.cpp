/*
 * Keeps the groups of one exchange and leaves the file work to a CQoFileIODXF made for each call,
 * which gets this layer through SetLayer before it reads or writes. Groups stay held between
 * calls, so ReleaseData is needed first if a save is to contain only the new layer's pieces.
 */
#include "CQoFileIOLayer.h"

#include "CQoFileIODXF.h"
#include "CQoFileIOGroup.h"

CQoFileIOLayer::CQoFileIOLayer() = default;

CQoFileIOLayer::~CQoFileIOLayer()
{
    ReleaseData();
}

void CQoFileIOLayer::AddGroup(CQoFileIOGroup *group)
{
    m_groups.emplace_back(group);
}

int CQoFileIOLayer::IsExistGroup(const CQoFileIOGroup *group) const
{
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].get() == group)
            return static_cast<int>(i);
    }
    return -1;
}

int CQoFileIOLayer::DeleteGroup(int i)
{
    if (i < 0 || i >= GetGroupNum())
        return 0;
    m_groups.erase(m_groups.begin() + i);
    return 1;
}

int CQoFileIOLayer::DeleteGroup(CQoFileIOGroup *group)
{
    // Looks the pointer up first, so a group not held here is not deleted.
    const int i = IsExistGroup(group);
    return i < 0 ? 0 : DeleteGroup(i);
}

void CQoFileIOLayer::ReleaseData()
{
    m_groups.clear();
}

int CQoFileIOLayer::LoadFromFile(const QString &path, int mode)
{
    Q_UNUSED(mode);
    CQoFileIODXF exchange;
    exchange.SetLayer(this);
    return exchange.ReadFile(path);
}

int CQoFileIOLayer::SaveToFile(CZqLayer *layer, const QString &path, int mode)
{
    if (!LoadFromLayer(layer, mode))
        return 0;
    CQoFileIODXF exchange;
    exchange.SetLayer(this);
    return exchange.SaveFile(path, mode);
}
