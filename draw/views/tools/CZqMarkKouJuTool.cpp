/*
 * Turns the selected elements into one part that carries the material texts entered in a dialog. A
 * right click drives the whole edit: once the dialog is confirmed, the part is built from copies,
 * given its kind and material, and put into the layer after the originals are deleted. The
 * document is then marked modified, the edit committed and the view redrawn. A left click, or a
 * right click with nothing selected, only shows a hint.
 */
#include "CZqMarkKouJuTool.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "ElementCopy.h"

#include "draw/materials/CMarkFastenerDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

// Material record slots of the nine texts in the dialog's output order: material name, book,
// page, number, supplier short name, address, telephone, customer short name, price.
constexpr int TextSlots[9] = {4, 38, 39, 40, 41, 43, 44, 42, 16};
constexpr int kFastenerFlagSlot = 21;
constexpr const char *kBoxFirstText = "扣具标记：先框选要标记的图形，再单击右键";

// Compares ids alone; the kind of the reference plays no part.
bool InRefs(const RefList &refs, int id)
{
    for (const QOELEMENTINFO &r : refs)
        if (r.id == id)
            return true;
    return false;
}

} // namespace

int CZqMarkKouJuTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqMarkKouJuTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    if (message == ToolMessage::RButtonDown)
        HandleRButtonDown(flags, point);
    else if (message == ToolMessage::LButtonDown)
        Host().ShowStatusHint(QString::fromUtf8(kBoxFirstText));
}

StruMatInfo CZqMarkKouJuTool::MaterialFromTexts(const QStringList &texts)
{
    StruMatInfo material;
    // Stops at the shorter of the two lists: five texts fill slots 4, 38, 39, 40 and 41 and leave
    // the other four as constructed.
    for (int i = 0; i < 9 && i < texts.size(); ++i)
        material.SetText(TextSlots[i], texts[i]);
    material.SetText(kFastenerFlagSlot, QStringLiteral("0"));
    return material;
}

void CZqMarkKouJuTool::HandleRButtonDown(unsigned, const CZqPoint &)
{
    if (m_pLayer && m_pDragInfo && m_pDragInfo->isEmpty())
        Host().ShowStatusHint(QString::fromUtf8(kBoxFirstText));
    if (!m_pLayer || !m_pDragInfo || m_pDragInfo->isEmpty())
        return;
    Host().ShowStatusHint(QString());
    CMarkFastenerDlg dialog(nullptr, Host().Materials());
    // The layer's elements are untouched up to here, so cancelling leaves the drawing as it was.
    if (dialog.DoModal() != IDOK)
        return;
    CZqPartDatas part;
    const RefList copied = BuildFastenerPart(part);
    part.SetPartKind(6);
    part.AddPartMatInfo(MaterialFromTexts(dialog.m_strOutput));
    // Takes the copied list rather than the selection, so an element that could not be copied
    // stays in the drawing.
    RemoveOriginals(copied);
    AddOutlineRegion(part);
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    CommitEdit();
    Refresh();
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
}

RefList CZqMarkKouJuTool::BuildFastenerPart(CZqPartDatas &part)
{
    const RefList &drag = *m_pDragInfo;
    for (const FillColorRegion &region : m_pLayer->GetFillRegionApt()) {
        // One edge outside the selection keeps the region out of the part; a region that lists no
        // edges passes.
        bool bounded = true;
        for (const QOELEMENTINFO &edge : region.outlineInfo)
            bounded = bounded && InRefs(drag, edge.id);
        if (bounded)
            part.DaoAddRegion(region);
    }
    RefList copied;
    for (const QOELEMENTINFO &info : drag)
        if (CZqBase *copy = CopyElementForPart(*m_pLayer, info)) {
            // The mark shows its elements as drawn, not as the selection it was made from.
            copy->SetSelState(0);
            if (auto *inner = dynamic_cast<CZqPartDatas *>(copy))
                inner->SetIsDrawBasePoint(0);
            part.AddData(copy);
            copied.Add(info);
        }
    // Set after the loop because the middle point depends on the elements added there.
    part.SetBasePoint(part.DaoGetMiddlePoint());
    return copied;
}

void CZqMarkKouJuTool::RemoveOriginals(const RefList &copied)
{
    if (copied.isEmpty())
        return;
    // References in these two lists go before the elements themselves, so none is left naming a
    // deleted id.
    for (RefList *records : {&m_pLayer->GetBWLInfoApt(), &m_pLayer->GetBuWenLInfoApt()})
        records->removeIf([&copied](const QOELEMENTINFO &r) { return ContainsRef(r, copied) != 0; });
    for (const QOELEMENTINFO &info : copied)
        m_pLayer->DaoDelete(info.id, info.kind);
}

void CZqMarkKouJuTool::AddOutlineRegion(CZqPartDatas &part)
{
    FillColorRegion region;
    region.fillColor = m_crOutline;
    region.fillKind = 1;
    region.stateWord = 1;
    // Added before AddPart, so the part is complete when the layer receives it.
    part.DaoAddRegion(region);
    m_pLayer->AddPart(part);
}

ToolEntry CZqMarkKouJuTool::PressEntry()
{
    // Command 33151 stands both in the cell's commands and in names, so a change has to be made in
    // both. The visibility case opens the tool by the view name given here.
    return {.row = {47, "CZqMarkKouJuView", "扣具标记", "Create ZqMarkKouJuView"},
            .cells = {{.entry = 19,
                       .row = 9,
                       .column = 1,
                       .textId = 61479,
                       .label = "图形标记扣具",
                       .pictures = {773, 772, 774, 776, 775},
                       .inputBar = 13,
                       .steps = PaletteEntry::ClosePopupsFirst,
                       .commands = {33039, 33111, 33151}}},
            .names = {{33151, "扣具标记", true}}};
}
