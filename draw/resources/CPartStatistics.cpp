#include "CPartStatistics.h"

#include "LeadingNumber.h"
#include "ResourceTexts.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatasOp.h"

#include <QSet>

#include <cstdlib>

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

// The cut piece a collected part lies on: its group's id, -1 for none.
struct PartOnPiece
{
    CZqPartDatas *part = nullptr;
    int pieceId = -1;
    QString pieceName;
};

PartOnPiece LocatePart(CZqLayer &layer, CZqPartDatas *part)
{
    PartOnPiece located{part, -1, ResourceText(TextOffPiece)};
    const int mark = part->GetSameCpMark();
    if (mark == -1)
        return located;
    // A mark without a group counts off the pieces and names no piece.
    located.pieceName.clear();
    if (const CQoGroup *group = layer.GetCpGrpByMarkVal(mark)) {
        located.pieceId = group->GetID();
        located.pieceName = group->GetName().isEmpty() ? ResourceText(TextUnnamedPiece) : group->GetName();
    }
    return located;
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

void CPartStatistics::Reset()
{
    m_entries.clear();
    m_groups.clear();
    m_nOffPieceTotal = 0;
    m_nOnPieceTotal = 0;
    m_nPieceCount = 0;
}

void CPartStatistics::Collect(bool (*qualifies)(const CZqPartDatas *))
{
    Reset();
    if (!m_pLayer)
        return;
    // Entries are grouped by part name, names in the order they first appear in the layer,
    // parts of one name in layer order.
    QStringList names;
    QList<QList<PartOnPiece>> partsByName;
    ZqArray<CZqPartDatas> &parts = m_pLayer->GetPartApt();
    for (int i = 0; i < parts.GetSize(); ++i) {
        CZqPartDatas *part = &parts[i];
        if (!qualifies(part))
            continue;
        qsizetype name = names.indexOf(part->GetPartName());
        if (name < 0) {
            names << part->GetPartName();
            partsByName.append(QList<PartOnPiece>());
            name = names.size() - 1;
        }
        partsByName[name] << LocatePart(*m_pLayer, part);
    }
    for (const QList<PartOnPiece> &named : std::as_const(partsByName))
        for (const PartOnPiece &located : named) {
            StruPartStatInfo entry = MakeEntry(located.part);
            entry.strCpName = located.pieceName;
            m_entries.append(entry);
        }
    QSet<int> allPieces;
    for (qsizetype n = 0; n < names.size(); ++n) {
        StruPartStatInfo group;
        group.strPartName = names.at(n);
        QSet<int> pieces;
        for (const PartOnPiece &located : std::as_const(partsByName.at(n))) {
            if (located.pieceId == -1) {
                group.nOffPieceNum += located.part->GetPartNum();
                continue;
            }
            group.nOnPieceNum += located.part->GetPartNum();
            pieces.insert(located.pieceId);
        }
        group.nPartNum = group.nOnPieceNum + group.nOffPieceNum;
        group.nPieceCount = int(pieces.size());
        allPieces.unite(pieces);
        m_nOnPieceTotal += group.nOnPieceNum;
        m_nOffPieceTotal += group.nOffPieceNum;
        m_groups.append(group);
    }
    m_nPieceCount = int(allPieces.size());
}

StruPartStatInfo CPartStatistics::MakeEntry(CZqPartDatas *part)
{
    StruPartStatInfo entry;
    entry.part = part;
    entry.strContainerName = part->GetContainerName();
    entry.strPartName = part->GetPartName();
    const ZQRECT rc = part->GetUnitDataExternalRect();
    entry.dWidth = std::abs(rc.pt2.x - rc.pt1.x);
    entry.dLength = std::abs(rc.pt2.y - rc.pt1.y);
    entry.nPartNum = part->GetPartNum();
    entry.strAngleLength = CZqPartDatasOp::GetAngleLength(part);
    entry.strPlaceMethod = CZqPartDatasOp::GetPlaceMethod(part);
    entry.strPosition = CZqPartDatasOp::GetPosition(part);
    entry.strNote = CZqPartDatasOp::GetNote(part);
    if (entry.strContainerName == ResourceText(TextOtherFittings)) {
        entry.dWidth = LeadingNumber(CZqPartDatasOp::GetWidth(part));
        entry.dLength = LeadingNumber(CZqPartDatasOp::GetLen(part));
    } else {
        // Written only when the text changes, so an unchanged drawing stays unchanged.
        if (CZqPartDatasOp::GetLen(part) != QString::asprintf("%.3f", entry.dLength))
            CZqPartDatasOp::SetLen(part, entry.dLength);
        if (CZqPartDatasOp::GetWidth(part) != QString::asprintf("%.3f", entry.dWidth))
            CZqPartDatasOp::SetWidth(part, entry.dWidth);
    }
    entry.strMatMark = QString::asprintf("%d", part->GetMatMark());
    return entry;
}

StruPartStatInfo CPartStatistics::GetFittingEntry(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : StruPartStatInfo();
}

StruPartStatInfo CPartStatistics::GetGroupEntry(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups.at(index) : StruPartStatInfo();
}
