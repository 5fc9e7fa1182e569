/*
 * Keeps a pane's tree, scroll bar and previews in step with the part files of one folder. Load
 * reads the files into the layer, FillGroupTree lists them in layer order, OnGroupSelected picks
 * the current group, and ShowGroupParts hands its parts to the previews from the scroll value on.
 * Previews hold plain pointers to parts and the part-load tools to zoom counters, so these are
 * withdrawn before a part or group is deleted or the counter storage changes. SaveSelectedGroup
 * writes the group's file first and then its row, if a data set is given.
 */
#include "PartGroupShelf.h"

#include "PartLoadHandOver.h"

#include "draw/resources/CNewGroupDlg.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPartNameTip = 62021;
constexpr int kDeleteGroupQuestion = 62019;

const FittingRecords::Kind kGroupRows = FittingRecords::Kind::Accessory;

void RegisterTexts()
{
    // The initialiser of the static runs once, however many shelves are made.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable({
            {kPartNameTip, QStringLiteral("附件名称:  ")},
            {kDeleteGroupQuestion, QStringLiteral("确定删除工艺?")},
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

PartGroupShelf::PartGroupShelf(unsigned folderTail, QTreeWidget &tree, QScrollBar &scroll,
                               CQoViewHost &viewHost, HostSource host)
    : m_layer(folderTail), m_strFolder(FittingRecords::PartFolder(CQoPartFile::TailText(folderTail))),
      m_tree(tree), m_scroll(scroll), m_viewHost(viewHost), m_host(std::move(host))
{
    RegisterTexts();
}

// Must run while the owner given to CreatePreviews is alive: Qt deletes an owner's children, and
// m_previews would then hold stale pointers. The host source is called here too when counters
// exist, so it must still work.
PartGroupShelf::~PartGroupShelf()
{
    DropPreviews();
    ResetZoomSteps({});
}

void PartGroupShelf::CreatePreviews(QWidget &owner, const std::array<QRect, PreviewCount> &frames,
                                    QObject *filter)
{
    for (int k = 0; k < PreviewCount; ++k) {
        if (m_previews[size_t(k)])
            continue;
        auto *preview = new CQoPartPreviewView(m_viewHost, &owner);
        preview->setGeometry(frames[size_t(k)]);
        preview->m_nItemIndex = k;
        preview->setToolTip(StringResources::instance().text(kPartNameTip));
        if (filter)
            preview->installEventFilter(filter);
        preview->show();
        m_previews[size_t(k)] = preview;
    }
    // The active preview is static, one for all previews, so this also takes the highlight from
    // another shelf.
    CQoPartPreviewView::SetActivePreview(nullptr);
}

void PartGroupShelf::PlacePreview(int position, const QRect &frame)
{
    if (CQoPartPreviewView *preview = m_previews[size_t(position)])
        preview->setGeometry(frame);
}

void PartGroupShelf::DropPreviews()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    for (CQoPartPreviewView *&preview : m_previews) {
        if (!preview)
            continue;
        // The shared highlight is cleared only if it is one of these previews; left in place it
        // would point at a deleted widget.
        if (preview == active)
            CQoPartPreviewView::SetActivePreview(nullptr);
        delete preview;
        preview = nullptr;
    }
}

void PartGroupShelf::Load(CSQLDataSetBase *refillFrom)
{
    // The files are rewritten before LoadContainers reads them; the other way round the shelf
    // would show the old content.
    if (refillFrom)
        FittingRecords::RefillFolder(*refillFrom, kGroupRows, m_strFolder);
    Release();
    m_layer.LoadContainers();
    FillGroupTree();
}

void PartGroupShelf::LoadAddingMissing(CSQLDataSetBase &data)
{
    FittingRecords::AddMissingFiles(data, kGroupRows, m_strFolder);
    // Null keeps Load from rewriting the files that are already there.
    Load(nullptr);
}

void PartGroupShelf::Release()
{
    // Comes before the containers are released, or the previews would keep pointers to parts that
    // are gone.
    LetGoOfParts();
    m_pCurGroup = nullptr;
    m_layer.ReleaseContainerDatas();
}

void PartGroupShelf::LetGoOfParts()
{
    ResetZoomSteps({});
    for (CQoPartPreviewView *preview : m_previews)
        if (preview)
            preview->SetPartDatas(nullptr);
}

void PartGroupShelf::CountEveryPart()
{
    // Works on a copy, since resizing m_zoomSteps in place could move the storage while tools
    // still point into it. The current group must be set. Counters {2, -1} and three parts give
    // {2, -1, 0}.
    std::vector<int> steps = m_zoomSteps;
    steps.resize(size_t(m_pCurGroup->GetPartNum()), 0);
    ResetZoomSteps(std::move(steps));
}

void PartGroupShelf::ResetZoomSteps(std::vector<int> steps)
{
    // The part-load tools give up the counters they hold before the storage changes.
    if (!m_zoomSteps.empty())
        ForgetZoomCounters(m_host(), m_zoomSteps.data(), m_zoomSteps.data() + m_zoomSteps.size());
    m_zoomSteps = std::move(steps);
}

QString PartGroupShelf::GroupFile(const QString &name) const
{
    return m_strFolder + name + QLatin1Char('.') + CQoPartFile::sc_strExtName;
}

void PartGroupShelf::FillGroupTree()
{
    {
        // Keeps the clearing and refilling from reporting selection changes while the tree does
        // not yet match the layer.
        const QSignalBlocker quiet(&m_tree);
        m_tree.clear();
        for (int i = 0; i < m_layer.GetContainerNum(); ++i)
            new QTreeWidgetItem(&m_tree, {m_layer.GetContainerPtr(i)->GetContainerName()});
    }
    // Done outside the blocker, so the tree can signal its new current item; an empty tree has
    // none to signal and needs the direct call.
    if (m_tree.topLevelItemCount() > 0)
        m_tree.setCurrentItem(m_tree.topLevelItem(0));
    else
        OnGroupSelected();
    ShowGroupParts();
    UpdatePartTips();
}

int PartGroupShelf::GroupIndex() const
{
    QTreeWidgetItem *node = m_tree.currentItem();
    return node ? m_tree.indexOfTopLevelItem(node) : -1;
}

CQoPartFile *PartGroupShelf::SelectedGroup() const
{
    const int index = GroupIndex();
    return index < 0 ? nullptr : m_layer.GetContainerPtr(index);
}

void PartGroupShelf::OnGroupSelected()
{
    m_pCurGroup = SelectedGroup();
    if (m_pCurGroup)
        ResetZoomSteps(std::vector<int>(size_t(m_pCurGroup->GetPartNum()), 0));
    ResetPartScroll();
    UpdatePartTips();
}

void PartGroupShelf::ResetPartScroll()
{
    // The bar stays silent while range and value change; ShowGroupParts below updates the previews
    // once. Seven parts give a range of 0 to 2, three parts 0 to 0.
    const QSignalBlocker quiet(&m_scroll);
    m_scroll.setRange(0, m_pCurGroup ? std::max(0, m_pCurGroup->GetPartNum() - PreviewCount) : 0);
    m_scroll.setPageStep(1);
    m_scroll.setValue(0);
    ShowGroupParts();
}

void PartGroupShelf::ShowGroupParts()
{
    const int first = m_scroll.value();
    for (int k = 0; k < PreviewCount; ++k) {
        if (CQoPartPreviewView *preview = m_previews[size_t(k)]) {
            const int i = first + k;
            // With three parts and the scroll at 0, previews 0 to 2 get a part; 3 and 4 get null,
            // so that they let go of what they showed before.
            preview->SetPartDatas(m_pCurGroup && i < m_pCurGroup->GetPartNum() ? m_pCurGroup->GetPartPtr(i)
                                                                               : nullptr);
        }
    }
}

void PartGroupShelf::UpdatePartTips()
{
    for (CQoPartPreviewView *preview : m_previews) {
        if (!preview)
            continue;
        preview->update();
        if (const CZqPartDatas *part = preview->GetPartDatas())
            preview->setToolTip(StringResources::instance().text(kPartNameTip) + part->GetPartName());
    }
}

int PartGroupShelf::HighlightedPosition() const
{
    const auto found =
        std::find(m_previews.begin(), m_previews.end(), CQoPartPreviewView::GetActivePreview());
    // Without an active preview the search can match an empty slot; the null test turns that into
    // -1.
    return found == m_previews.end() || !*found ? -1 : int(found - m_previews.begin());
}

QString PartGroupShelf::AskNewGroup(QWidget *parent)
{
    CNewGroupDlg dialog(parent);
    if (dialog.DoModal() != IDOK)
        return QString();
    const QString name = dialog.m_strName;
    // The name becomes the group's file: a name that is no plain file name is not written.
    if (m_layer.IsExistContainer(name))
        return QString();
    // The unique_ptr frees the group when its file cannot be opened or saved; the layer takes
    // ownership only after both worked.
    auto container = std::make_unique<CQoPartFile>(m_layer.GetMyFolderTail().toUInt());
    if (!container->OpenContainer(name, 1) || !container->SaveContainer())
        return QString();
    m_layer.AddContainerPtr(container.release());
    FillGroupTree();
    return name;
}

void PartGroupShelf::StoreGroup(CSQLDataSetBase *data, const QString &name)
{
    if (data)
        FittingRecords::StoreContainer(*data, kGroupRows, name, GroupFile(name));
}

bool PartGroupShelf::AddPart(const CZqPartDatas &part, const QString &name)
{
    if (!m_tree.currentItem())
        return false;
    m_pCurGroup = SelectedGroup();
    if (!m_pCurGroup)
        return true;
    // The group gets its own copy, so the caller keeps part. SaveSelectedGroup has to follow for
    // the file and the row.
    auto *filed = new CZqPartDatas(part);
    filed->SetPartName(name);
    m_pCurGroup->AddPart(filed);
    // The new part has its counter at once; the tools keep none into the old storage.
    CountEveryPart();
    ResetPartScroll();
    UpdatePartTips();
    return true;
}

void PartGroupShelf::SaveSelectedGroup(CSQLDataSetBase *data)
{
    if (!m_tree.currentItem())
        return;
    m_pCurGroup = SelectedGroup();
    if (!m_pCurGroup)
        return;
    m_pCurGroup->SaveContainer();
    StoreGroup(data, m_pCurGroup->GetContainerName());
}

void PartGroupShelf::DeleteSelectedGroup(CSQLDataSetBase *data)
{
    if (AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(kDeleteGroupQuestion),
                          MB_YESNO) != IDYES)
        return;
    QTreeWidgetItem *node = m_tree.currentItem();
    CQoPartFile *group = SelectedGroup();
    if (!node || !group)
        return;
    const QString name = node->text(0);
    // The previews and the tools let go of the group's parts before they are deleted.
    LetGoOfParts();
    if (!m_layer.DeleteContainer(group))
        return;
    // Cleared before the tree is refilled, since it may point at the group just deleted.
    m_pCurGroup = nullptr;
    if (data)
        FittingRecords::DeleteGroup(*data, kGroupRows, name, GroupFile(name));
    FillGroupTree();
}

void PartGroupShelf::DeleteHighlightedPart(CSQLDataSetBase *data)
{
    if (!m_pCurGroup) {
        ResourceMessageBox(TextChooseGroupFirst);
        return;
    }
    const int slot = HighlightedPosition();
    if (slot < 0) {
        ResourceMessageBox(TextChooseResourceToDelete);
        return;
    }
    CQoPartPreviewView *highlighted = m_previews[size_t(slot)];
    CZqPartDatas *part = highlighted->GetPartDatas();
    if (!part) {
        ResourceMessageBox(TextNoResource);
        return;
    }
    // The part is looked up by address, not by name: AddPart accepts a name the group already has.
    int removed = -1;
    for (int i = 0; i < m_pCurGroup->GetPartNum(); ++i)
        if (m_pCurGroup->GetPartPtr(i) == part)
            removed = i;
    if (removed < 0) {
        ResourceMessageBox(TextResourceDeleteFailed);
        return;
    }
    // The removed part's counter goes, the others keep theirs; the preview lets go of the part
    // before it is deleted.
    std::vector<int> steps = m_zoomSteps;
    // The list can be shorter than the group, since PartAt fills it up on demand.
    if (size_t(removed) < steps.size())
        steps.erase(steps.begin() + removed);
    ResetZoomSteps({});
    highlighted->SetPartDatas(nullptr);
    m_pCurGroup->RemovePart(part);
    steps.resize(size_t(m_pCurGroup->GetPartNum()), 0);
    // A plain assignment is enough: ResetZoomSteps emptied the list above, so no tool holds a
    // counter into it.
    m_zoomSteps = std::move(steps);
    // SaveSelectedGroup sets m_pCurGroup to the tree's selection, which may be none; the group is
    // put back for the steps below.
    CQoPartFile *current = m_pCurGroup;
    SaveSelectedGroup(data);
    m_pCurGroup = current;
    const int position = m_scroll.value();
    ResetPartScroll();
    // p is the first part shown, k the preview. With seven parts, p 2 and k 4, deleting the
    // seventh leaves six; 4 + 2 + 1 exceeds 6, so p becomes 1. With three parts, p 0 and k 2, k
    // falls to 1 instead.
    int p = position, k = slot;
    // The deleted part was the last: the view moves up by one part.
    if (k + p + 1 > m_pCurGroup->GetPartNum()) {
        if (p > 0)
            --p;
        else if (k > 0)
            --k;
    }
    m_previews[size_t(k)]->Activate();
    m_scroll.setValue(std::clamp(k + p, m_scroll.minimum(), m_scroll.maximum()));
    ShowGroupParts();
    UpdatePartTips();
}

void PartGroupShelf::ActivatePartLoadTool()
{
    PaneHost &host = m_host();
    if (!SwitchToPartLoadView(host))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to load part"), MB_OK);
    host.SetToolTreeHighlight(-1);
}

PartGroupShelf::Pick PartGroupShelf::PartAt(int position)
{
    if (!m_pCurGroup)
        return {};
    // With the scroll at 2, preview 3 stands for the part with index 5.
    const int i = position + m_scroll.value();
    if (position < 0 || i >= m_pCurGroup->GetPartNum() || !m_pCurGroup->GetPartPtr(i))
        return {};
    // Must come before the counter's address is taken, since CountEveryPart replaces the storage.
    if (size_t(i) >= m_zoomSteps.size())
        CountEveryPart();
    return {m_pCurGroup->GetPartPtr(i), i, &m_zoomSteps[size_t(i)]};
}
