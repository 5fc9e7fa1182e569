// The element room's graphics mode: the shelf of drawn-part groups in part_dir2, each mirrored
// from its TBX_Fittings row, and the hand-over of a picked part to the part-load tool.
#include "CElementRoomDlg.h"

#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/resources/tools/PartSaveHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

namespace {

constexpr int kNoGroupQuestion = 62027;

} // namespace

void CElementRoomDlg::EnterGraphicsMode()
{
    std::array<QRect, BoxCount> frames;
    for (int k = 0; k < BoxCount; ++k)
        frames[size_t(k)] = Box(k).geometry();
    m_shelf.CreatePreviews(*this, frames, this);
    m_shelf.Load(DataSet());
}

void CElementRoomDlg::LeaveGraphicsMode()
{
    m_shelf.Release();
    m_shelf.DropPreviews();
}

void CElementRoomDlg::ActivatePartLoadTool()
{
    m_shelf.ActivatePartLoadTool();
}

void CElementRoomDlg::PickPart(int slot)
{
    const PartGroupShelf::Pick pick = m_shelf.PartAt(slot);
    if (!pick.part)
        return;
    // The tool's copy shows in the drawing's colours; the group's part stays as stored.
    CZqPartDatas copy(*pick.part);
    InvertBackgroundElements(copy, m_host.BackgroundColor());
    PartHandOver handOver;
    handOver.part = &copy;
    handOver.placeMode = 3;
    handOver.insertPos = pick.index;
    handOver.zoomSteps = pick.zoomSteps;
    HandPartToLoadTool(m_panes, handOver);
}

void CElementRoomDlg::AskAndAddGroup()
{
    const QString name = m_shelf.AskNewGroup(this);
    if (!name.isEmpty())
        m_shelf.StoreGroup(DataSet(), name);
}

void CElementRoomDlg::AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name)
{
    if (!m_shelf.AddPart(part, name) &&
        AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kNoGroupQuestion), MB_YESNO) ==
            IDYES)
        AskAndAddGroup();
}

void CElementRoomDlg::SaveCurrentGroup()
{
    m_shelf.SaveSelectedGroup(DataSet());
}

void CElementRoomDlg::OnAddGraphic()
{
    StartPartSaveTool(m_panes, CZqPartSaveTool::ElementGraphicKind);
}
