// The element room's graphics mode: groups of drawn parts in part_dir2, each mirrored from its
// TBX_Fittings row, five previews of the selected group's parts and their zoom counters.
#include "CElementRoomDlg.h"

#include "ThemePictureCells.h"

#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/panes/PaneHost.h"
#include "draw/resources/CNewGroupDlg.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/resources/tools/PartSaveHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

constexpr int kPartNameTip = 62021;
constexpr int kNoGroupQuestion = 62027;
constexpr int kDeleteQuestion = 62019;
constexpr int kChooseGroup = 61505;
constexpr int kChoosePart = 61508;
constexpr int kNoPart = 61507;
constexpr int kDeleteFailed = 61506;
constexpr int kChooseContainer = 61504;

const FittingRecords::Kind kGroups = FittingRecords::Kind::Accessory;

QString GroupFolder()
{
    return FittingRecords::PartFolder(QStringLiteral("2"));
}

} // namespace

void CElementRoomDlg::ResetZoomSteps(size_t count)
{
    if (!m_zoomSteps.empty())
        ForgetZoomCounters(PaneHost::Current(), m_zoomSteps.data(), m_zoomSteps.data() + m_zoomSteps.size());
    m_zoomSteps.assign(count, 0);
}

void CElementRoomDlg::EnterGraphicsMode()
{
    if (CSQLDataSetBase *data = DataSet())
        FittingRecords::RefillFolder(*data, kGroups, GroupFolder());
    CreatePreviews();
    m_pCurGroup = nullptr;
    ResetZoomSteps(0);
    m_partLayer.ReleaseContainerDatas();
    m_partLayer.LoadContainers();
    FillGroupTree();
}

void CElementRoomDlg::LeaveGraphicsMode()
{
    ResetZoomSteps(0);
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    for (CQoPartPreviewView *&preview : m_pPreviews) {
        if (!preview)
            continue;
        if (preview == active)
            CQoPartPreviewView::SetActivePreview(nullptr);
        delete preview;
        preview = nullptr;
    }
    m_pCurGroup = nullptr;
    m_partLayer.ReleaseContainerDatas();
}

void CElementRoomDlg::CreatePreviews()
{
    for (int k = 0; k < BoxCount; ++k) {
        if (m_pPreviews[size_t(k)])
            continue;
        auto *preview = new CQoPartPreviewView(this);
        preview->setObjectName(QStringLiteral("preview%1").arg(PreviewFirstId + k));
        preview->setGeometry(Box(k).geometry());
        preview->m_nItemIndex = k;
        preview->setToolTip(StringResources::instance().text(kPartNameTip));
        preview->installEventFilter(this);
        preview->show();
        m_pPreviews[size_t(k)] = preview;
    }
    CQoPartPreviewView::SetActivePreview(nullptr);
}

void CElementRoomDlg::FillGroupTree()
{
    {
        const QSignalBlocker quiet(m_pTree);
        m_pTree->clear();
        for (int i = 0; i < m_partLayer.GetContainerNum(); ++i) {
            m_pCurGroup = m_partLayer.GetContainerPtr(i);
            new QTreeWidgetItem(m_pTree, {m_pCurGroup->GetContainerName()});
        }
    }
    if (m_pTree->topLevelItemCount() > 0)
        m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
    ShowGroupParts();
    UpdatePartTips();
}

int CElementRoomDlg::GroupIndex() const
{
    QTreeWidgetItem *node = m_pTree->currentItem();
    return node ? m_pTree->indexOfTopLevelItem(node) : -1;
}

CQoPartFile *CElementRoomDlg::SelectedGroup() const
{
    const int index = GroupIndex();
    return index < 0 ? nullptr : m_partLayer.GetContainerPtr(index);
}

void CElementRoomDlg::OnGroupSelected()
{
    m_pCurGroup = SelectedGroup();
    // A new group: the part-load tool forgets the old group's counter.
    ResetZoomSteps(m_pCurGroup ? size_t(m_pCurGroup->GetPartNum()) : 0);
    ResetPartScroll();
    UpdatePartTips();
}

void CElementRoomDlg::ResetPartScroll()
{
    const QSignalBlocker quiet(m_pScroll);
    m_pScroll->setRange(0, m_pCurGroup ? std::max(0, m_pCurGroup->GetPartNum() - BoxCount) : 0);
    m_pScroll->setValue(0);
    ShowGroupParts();
}

void CElementRoomDlg::ShowGroupParts()
{
    const int first = m_pScroll->value();
    for (int k = 0; k < BoxCount; ++k) {
        if (CQoPartPreviewView *preview = m_pPreviews[size_t(k)]) {
            const int i = first + k;
            preview->SetPartDatas(m_pCurGroup && i < m_pCurGroup->GetPartNum() ? m_pCurGroup->GetPartPtr(i)
                                                                               : nullptr);
        }
    }
}

void CElementRoomDlg::UpdatePartTips()
{
    for (CQoPartPreviewView *preview : m_pPreviews) {
        if (!preview)
            continue;
        preview->update();
        if (const CZqPartDatas *part = preview->GetPartDatas())
            preview->setToolTip(StringResources::instance().text(kPartNameTip) + part->GetPartName());
    }
}

void CElementRoomDlg::ActivatePartLoadTool()
{
    if (!SwitchToPartLoadView(PaneHost::Current()))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to load part"), MB_OK);
    PaneHost::Current().SetToolTreeHighlight(-1);
}

void CElementRoomDlg::PickPart(int slot)
{
    if (!m_pCurGroup)
        return;
    const int i = slot + m_pScroll->value();
    if (i < 0 || i >= m_pCurGroup->GetPartNum() || !m_pCurGroup->GetPartPtr(i))
        return;
    // The tool's copy shows in the drawing's colours; the group's part stays as stored.
    CZqPartDatas copy(*m_pCurGroup->GetPartPtr(i));
    InvertBackgroundElements(copy, CQoViewHost::Current().BackgroundColor());
    PartHandOver handOver;
    handOver.part = &copy;
    handOver.placeMode = 3;
    handOver.insertPos = i;
    handOver.zoomSteps = size_t(i) < m_zoomSteps.size() ? &m_zoomSteps[size_t(i)] : nullptr;
    HandPartToLoadTool(PaneHost::Current(), handOver);
}

bool CElementRoomDlg::AskAndAddGroup()
{
    CNewGroupDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    const QString name = dialog.m_strName;
    if (m_partLayer.IsExistContainer(name))
        return false;
    auto container = std::make_unique<CQoPartFile>(2);
    if (!container->OpenContainer(name, 1) || !container->SaveContainer())
        return false;
    m_partLayer.AddContainerPtr(container.release());
    FillGroupTree();
    InsertGroupRow(name);
    return true;
}

void CElementRoomDlg::InsertGroupRow(const QString &name)
{
    StoreGroupFile(name);
}

void CElementRoomDlg::StoreGroupFile(const QString &name)
{
    if (CSQLDataSetBase *data = DataSet())
        FittingRecords::StoreContainer(*data, kGroups, name, GroupFolder() + name + QStringLiteral(".qoprt"));
}

void CElementRoomDlg::AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name)
{
    m_pPendingPart = std::make_unique<CZqPartDatas>(part);
    if (!m_pTree->currentItem()) {
        if (AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kNoGroupQuestion),
                              MB_YESNO) == IDYES)
            AskAndAddGroup();
        return;
    }
    m_pCurGroup = SelectedGroup();
    if (!m_pCurGroup || !m_pPendingPart)
        return;
    auto *filed = new CZqPartDatas(*m_pPendingPart);
    filed->SetPartName(name);
    m_pCurGroup->AddPart(filed);
    // The new part's counter starts at 0; the tool keeps none into the old storage.
    std::vector<int> steps = m_zoomSteps;
    steps.resize(size_t(m_pCurGroup->GetPartNum()), 0);
    ResetZoomSteps(0);
    m_zoomSteps = steps;
    ResetPartScroll();
    UpdatePartTips();
}

void CElementRoomDlg::SaveCurrentGroup()
{
    if (!m_pTree->currentItem())
        return;
    m_pCurGroup = SelectedGroup();
    if (!m_pCurGroup)
        return;
    m_pCurGroup->SaveContainer();
    StoreGroupFile(m_pCurGroup->GetContainerName());
}

void CElementRoomDlg::OnAddGraphic()
{
    StartPartSaveTool(PaneHost::Current(), CZqPartSaveTool::ElementGraphicKind);
}

void CElementRoomDlg::OnDeleteGroup()
{
    if (AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kDeleteQuestion), MB_YESNO) !=
        IDYES)
        return;
    QTreeWidgetItem *node = m_pTree->currentItem();
    CQoPartFile *group = SelectedGroup();
    if (!node || !group)
        return;
    const QString name = node->text(0);
    ResetZoomSteps(0);
    ShowGroupParts();
    for (CQoPartPreviewView *preview : m_pPreviews)
        if (preview)
            preview->SetPartDatas(nullptr);
    if (!m_partLayer.DeleteContainer(group))
        return;
    m_pCurGroup = nullptr;
    if (CSQLDataSetBase *data = DataSet())
        FittingRecords::DeleteGroup(*data, kGroups, name, GroupFolder() + name + QStringLiteral(".qoprt"));
    FillGroupTree();
}

void CElementRoomDlg::OnDeleteGraphic()
{
    if (!m_pCurGroup) {
        AfxSourcerMessageBox(kChooseGroup, 0, 0);
        return;
    }
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    int slot = -1;
    for (int k = 0; k < BoxCount; ++k)
        if (m_pPreviews[size_t(k)] && m_pPreviews[size_t(k)] == active)
            slot = k;
    if (slot < 0) {
        AfxSourcerMessageBox(kChoosePart, 0, 0);
        return;
    }
    CZqPartDatas *part = active->GetPartDatas();
    if (!part) {
        AfxSourcerMessageBox(kNoPart, 0, 0);
        return;
    }
    const int position = m_pScroll->value();
    int removed = -1;
    for (int i = 0; i < m_pCurGroup->GetPartNum(); ++i)
        if (m_pCurGroup->GetPartPtr(i) == part)
            removed = i;
    if (removed < 0) {
        AfxSourcerMessageBox(kDeleteFailed, 0, 0);
        return;
    }
    // The removed part's counter goes; the others keep theirs.
    std::vector<int> steps = m_zoomSteps;
    if (size_t(removed) < steps.size())
        steps.erase(steps.begin() + removed);
    ResetZoomSteps(0);
    active->SetPartDatas(nullptr);
    if (!m_pCurGroup->RemovePart(part)) {
        AfxSourcerMessageBox(kDeleteFailed, 0, 0);
        return;
    }
    steps.resize(size_t(m_pCurGroup->GetPartNum()), 0);
    m_zoomSteps = steps;
    if (m_pTree->currentItem()) {
        if (GroupIndex() < 0) {
            AfxSourcerMessageBox(kChooseContainer, 0, 0);
        } else {
            m_pCurGroup->SaveContainer();
            StoreGroupFile(m_pCurGroup->GetContainerName());
        }
    }
    ResetPartScroll();
    int p = position, k = slot;
    if (k + p + 1 > m_pCurGroup->GetPartNum()) {
        if (p > 0)
            --p;
        else if (k > 0)
            --k;
    }
    m_pPreviews[size_t(k)]->Activate();
    m_pScroll->setValue(std::clamp(k + p, m_pScroll->minimum(), m_pScroll->maximum()));
    ShowGroupParts();
    UpdatePartTips();
}
