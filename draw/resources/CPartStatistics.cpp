#include "CPartStatistics.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatasOp.h"

namespace {

bool IsFitting(const CZqPartDatas *part)
{
    return CZqPartDatasOp::IsPeiJian(part) || CZqPartDatasOp::IsWenZiPeiJian(part) ||
           CZqPartDatasOp::IsMatKouJu(part);
}

bool IsProcessPart(const CZqPartDatas *part)
{
    return CZqPartDatasOp::IsGongYi(part);
}

} // namespace

void CPartStatistics::CollectFittings()
{
    Collect(IsFitting);
}

void CPartStatistics::CollectProcessParts()
{
    Collect(IsProcessPart);
}

void CPartStatistics::Collect(bool (*qualifies)(const CZqPartDatas *))
{
    m_entries.clear();
    if (!m_pLayer)
        return;
    // Entries are grouped by part name, names in the order they first appear in the layer,
    // parts of one name in layer order.
    QStringList names;
    QList<QList<CZqPartDatas *>> partsByName;
    ZqArray<CZqPartDatas> &parts = m_pLayer->GetPartApt();
    for (int i = 0; i < parts.GetSize(); ++i) {
        CZqPartDatas *part = &parts[i];
        if (!qualifies(part))
            continue;
        qsizetype name = names.indexOf(part->GetPartName());
        if (name < 0) {
            names << part->GetPartName();
            partsByName.append(QList<CZqPartDatas *>());
            name = names.size() - 1;
        }
        partsByName[name] << part;
    }
    for (const QList<CZqPartDatas *> &named : std::as_const(partsByName))
        for (CZqPartDatas *part : named)
            m_entries.append(StruPartStatInfo{part->GetPartName(), part->GetContainerName(), part});
}

StruPartStatInfo CPartStatistics::GetFittingEntry(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : StruPartStatInfo();
}
