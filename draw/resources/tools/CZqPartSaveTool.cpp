/*
 * Turns a mouse selection into a library part. The mouse handlers pass the left button and the
 * moves on to the inner select tool; SavePart then reads the selected elements back from the
 * layer, packs them and runs the dialog. EndGesture closes both a save and Esc, and its callers
 * must have checked m_pLayer first.
 */
#include "CZqPartSaveTool.h"

#include "CAddAttachmentDlg.h"
#include "PartSaveGeometry.h"

#include "KeyCodes.h"
#include "draw/resources/ResourceTexts.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"

namespace {

CZqPoint PointOf(const ZQPOINT &p)
{
    return CZqPoint(p.x, p.y, 0.0);
}

} // namespace

int CZqPartSaveTool::Attach(CQoBaseView *view)
{
    m_SelectTool.Attach(view);
    ShowPrompt(kPrompt);
    return CZqToolObject::Attach(view);
}

void CZqPartSaveTool::Draw(QPainter *painter)
{
    m_SelectTool.Draw(painter);
}

int CZqPartSaveTool::OnRButtonDown(unsigned, ZQPOINT)
{
    return SavePart();
}

void CZqPartSaveTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    m_SelectTool.SetDragPoints(flags, PointOf(point));
}

void CZqPartSaveTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    m_SelectTool.OnMouseMove(flags, PointOf(point));
}

void CZqPartSaveTool::OnLButtonUp(unsigned flags, ZQPOINT point)
{
    m_SelectTool.OnLButtonUp(flags, PointOf(point));
    Refresh();
}

void CZqPartSaveTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE || !m_pLayer)
        return;
    EndGesture();
}

int CZqPartSaveTool::SavePart()
{
    if (!m_pLayer)
        return 0;
    const ZqList<QOELEMENTINFO> selection = PartSaveSelection(*m_pLayer);
    if (!selection.isEmpty())
        Activate();
    // A tool that is not current even after Activate gives the same message as an empty selection,
    // and the selection is left as it is.
    if (selection.isEmpty() || !IsCurrent()) {
        ResourceMessageBox(TextChooseElementsFirst);
        return 0;
    }
    CZqPartDatas part;
    part.SetPartName(ResourceText(m_nSaveKind == ElementGraphicKind ? TextNewGraphic : TextNewAccessory));
    PackSelectionIntoPart(*m_pLayer, selection, m_nSaveKind == ElementGraphicKind, part);
    {
        // The dialog's result is not looked at: closing it without confirming also clears the
        // selection and returns 1.
        CAddAttachmentDlg dialog(Host(), nullptr, &part);
        dialog.m_nLibKind = m_nSaveKind;
        dialog.DoModal();
    }
    EndGesture();
    return 1;
}

void CZqPartSaveTool::EndGesture()
{
    m_pLayer->ClsSelState();
    Deactivate();
    Refresh();
}
