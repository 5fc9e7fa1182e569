/*
 * Groups a layer's parts into records by container and part name, and later finds a placed part
 * again from its record to export a picture. LoadFromLayer has to run first, as it sets both the
 * records and the layer pointer that the export uses. Records hold names rather than part
 * pointers, so each export searches the layer again, and the layer must still exist then.
 */
#include "CQoPartDataBase.h"

#include "CutPartExportFolder.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatasOp.h"

void CQoPartDataBase::LoadFromLayer(CZqLayer *layer)
{
    m_pLayer = layer;
    m_kinds.clear();
    if (!layer)
        return;
    ZqArray<CZqPartDatas> &parts = layer->GetPartApt();
    for (int i = 0; i < parts.GetSize(); ++i)
        AddToArray(parts[i].GetContainerName(), parts[i].GetPartName(), parts[i].GetPartNum());
}

void CQoPartDataBase::AddToArray(const QString &container, const QString &name, int count)
{
    // Parts (A, x, 2), (B, x, 1) and (A, x, 3) give two records with counts 5 and 1. Records keep
    // the order of first appearance, which is the index other methods take.
    for (StruPartDatas &kind : m_kinds) {
        if (kind.containerName == container && kind.partName == name) {
            kind.count += count;
            return;
        }
    }
    m_kinds.append(StruPartDatas{container, name, count});
}

StruPartDatas CQoPartDataBase::GetPartKindInfo(int index) const
{
    return index >= 0 && index < m_kinds.size() ? m_kinds[index] : StruPartDatas{};
}

int CQoPartDataBase::MakePartFiles(const QString &container, const QString &name, QString &path,
                                   StruPartDatas &info, QString extension, int save)
{
    for (int i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i].containerName == container && m_kinds[i].partName == name)
            return MakePartFiles(i, path, info, extension, save);
    }
    return 0;
}

int CQoPartDataBase::MakePartFiles(int index, QString &path, StruPartDatas &info, QString extension, int save)
{
    if (!m_pLayer || index < 0 || index >= m_kinds.size())
        return 0;
    const StruPartDatas &kind = m_kinds[index];
    ZqArray<CZqPartDatas> &parts = m_pLayer->GetPartApt();
    CZqPartDatas *part = nullptr;
    for (int i = 0; i < parts.GetSize() && !part; ++i) {
        CZqPartDatas *candidate = parts.GetPtr(i);
        // LoadFromLayer records parts without the IsPeiJian test, so a record may find no match
        // here and give 0.
        if (CZqPartDatasOp::IsPeiJian(candidate) && candidate->GetContainerName() == kind.containerName &&
            candidate->GetPartName() == kind.partName)
            part = candidate;
    }
    if (!part)
        return 0;
    // The number is the record's index: index 3 with "bmp" gives part_03.bmp, index 123 gives
    // part_123. After a reload the same file name can belong to another part.
    const QString file =
        QoCutPartExportFolder() + QStringLiteral("part_%1.").arg(index, 2, 10, QLatin1Char('0')) + extension;
    if (part->GetPartNum() == 1) {
        info = kind;
        if (save && !part->SaveImageFile(file, 0, extension))
            return 0;
        path = file;
        return 1;
    }
    for (int i = 0; i < part->GetObjectNum(); ++i) {
        CZqBase *object = part->GetObjectPtr(i);
        // The class name test is what makes the static_cast below valid. The first nested part
        // supplies the picture and ends the search.
        if (object->ClassName() != QStringLiteral("CZqPartDatas"))
            continue;
        if (save && !static_cast<CZqPartDatas *>(object)->SaveImageFile(file, 0, extension))
            return 0;
        info = kind;
        path = file;
        break;
    }
    return 1;
}
