/*
 * Runs the dialog for groups of fastener parts: a tree of groups and parts, a scrolled grid of
 * preview cells and the material list of the current part. A choice in the tree sets the current
 * group, fills the cells from the scroll position and then looks for the part among them. The
 * cells only borrow part pointers from the groups, so they are emptied before a part or group is
 * freed. Changes go to the group's file first and to the database after it. In bind mode the
 * dialog serves to pick one part, and OK saves it before closing.
 */
#include "CFastenerManageDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/materials/MaterialContext.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/CNewGroupDlg.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "guikit/CReportCtrl.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int CellWidth = 90;
constexpr int CellHeight = 90;
// The hidden fields: the part's size and the clicked material's details, and two that are
// only cleared.
constexpr int DetailIds[] = {1063, 1064, 1362, 1018, 1365, 1366, 1367, 1557, 1067, 1178, 1556};

void RegisterMenus()
{
    // The menus are registered once for the program, however many dialogs are created. The command
    // ids set here are the ones the right-click handlers compare with.
    static const bool registered = [] {
        MenuResources::registerMenu(CFastenerManageDlg::TreeMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("扣具"));
            SetCommandId(popup->addAction(QStringLiteral("增加分组")), CFastenerManageDlg::AddGroupCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除分组")),
                         CFastenerManageDlg::DeleteGroupCommand);
            popup->addSeparator();
            SetCommandId(popup->addAction(QStringLiteral("修改扣具")), CFastenerManageDlg::ModifyPartCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除扣具")), CFastenerManageDlg::DeletePartCommand);
        });
        MenuResources::registerMenu(CFastenerManageDlg::ListMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("物料"));
            SetCommandId(popup->addAction(QStringLiteral("选择物料")),
                         CFastenerManageDlg::ChooseMaterialsCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除物料")),
                         CFastenerManageDlg::RemoveMaterialsCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

// A message of the dialog by number, in the application's box.
int Box(int id, unsigned type = MB_OK)
{
    return AfxShowMessageBox(AfxGetAppTitle(), MaterialText(id), type);
}

} // namespace

CFastenerManageDlg::CFastenerManageDlg(CQoViewHost &host, MaterialContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_context(context)
{
    RegisterMenus();
    setWindowTitle(QStringLiteral("扣具管理"));
    // The previews recognise the dialog by the class of its base.
    setProperty("runtimeClass", QStringLiteral("CBCGPDialog"));
    CreateControls();
}

CFastenerManageDlg::~CFastenerManageDlg()
{
    // The body runs before the members are destroyed and before QWidget deletes the child cells,
    // so the cells let go of their parts while the groups still exist. It also keeps the active
    // preview from pointing at a cell of a closed dialog.
    EmptyCells();
}

QLineEdit *CFastenerManageDlg::Field(int id) const
{
    // The name box is not in the list of hidden fields, so it is answered separately. An unknown
    // id gives null, and EnableEditing uses the result unchecked: the length and width ids must
    // stay in DetailIds.
    if (id == NameEdit)
        return m_name;
    for (QLineEdit *field : m_fields)
        if (ControlId(field) == id)
            return field;
    return nullptr;
}

void CFastenerManageDlg::CreateControls()
{
    m_tree = new QTreeWidget(this);
    SetControlId(m_tree, GroupTree);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(180);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CFastenerManageDlg::OnSelChangedTree);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CFastenerManageDlg::OnRClickTree);

    m_cellFrame = new QWidget(this);
    SetControlId(m_cellFrame, CellFrame);
    // The division needs CellCount to be a multiple of CellsPerRow; otherwise the frame would be
    // too low for the last row.
    m_cellFrame->setFixedSize(CellWidth * CellsPerRow, CellHeight * (CellCount / CellsPerRow));
    // The layout moves the frame, not the cells, so the filter watches the frame and lets them
    // follow.
    m_cellFrame->installEventFilter(this);
    // The cells are the dialog's own children (the previews find their owner as their parent)
    // and lie over the frame.
    for (int index = 0; index < CellCount; ++index) {
        auto *cell = new CQoPartPreviewView(m_host, this);
        SetControlId(cell, FirstCellId + index);
        m_cells[size_t(index)] = cell;
    }
    m_scroll = new QScrollBar(Qt::Vertical, this);
    SetControlId(m_scroll, CellScrollBar);
    // A range of 0 to 0 still gives the search in FindAndShowPart one pass, at position 0.
    m_scroll->setRange(0, 0);
    m_scroll->setPageStep(1);
    connect(m_scroll, &QScrollBar::valueChanged, this, &CFastenerManageDlg::OnScroll);

    m_list = new CReportCtrl(this);
    SetControlId(m_list, MaterialList);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse presses in an item view arrive at its viewport, so the filter goes there and not on
    // the list.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QTreeWidget::customContextMenuRequested, this,
            &CFastenerManageDlg::OnRClickMaterialList);
    m_picture = new QLabel(this);
    SetControlId(m_picture, PictureFrame);
    m_picture->setFixedSize(185, 157);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);

    auto *label = new QLabel(QStringLiteral("扣具名称："), this);
    SetControlId(label, NameLabel);
    m_name = new QLineEdit(this);
    SetControlId(m_name, NameEdit);
    m_save = new QPushButton(QStringLiteral("保存扣具"), this);
    SetControlId(m_save, SaveButton);
    connect(m_save, &QPushButton::clicked, this, &CFastenerManageDlg::OnSaveFastener);
    // These fields are in no layout and stay hidden; they hold values that the code finds by
    // control id through Field.
    for (int id : DetailIds) {
        auto *field = new QLineEdit(this);
        SetControlId(field, id);
        field->hide();
        m_fields << field;
    }
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    // Keeps Enter in a text field from choosing this button as the dialog's automatic default; the
    // same is done for the cancel button.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CFastenerManageDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CFastenerManageDlg::OnCancel);

    auto *cells = new QHBoxLayout;
    cells->addWidget(m_cellFrame);
    cells->addWidget(m_scroll);
    auto *materials = new QHBoxLayout;
    materials->addWidget(m_list, 1);
    materials->addWidget(m_picture);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(label);
    bottom->addWidget(m_name, 1);
    bottom->addWidget(m_save);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto *right = new QVBoxLayout;
    right->addLayout(cells);
    right->addLayout(materials);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tree, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(bottom, 1, 0, 1, 2);
}

bool CFastenerManageDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cellFrame && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The frame and the cells share the dialog as parent, so the frame's position can be used
        // for them directly. If a row held 4 cells, index 6 would be column 2 of row 1, 180 to the
        // right and 90 down.
        const QPoint origin = m_cellFrame->pos();
        for (int index = 0; index < CellCount; ++index) {
            m_cells[size_t(index)]->setGeometry(origin.x() + (index % CellsPerRow) * CellWidth,
                                                origin.y() + (index / CellsPerRow) * CellHeight, CellWidth,
                                                CellHeight);
            // The cells are siblings of the frame, so they have to be lifted above it to be seen
            // and clicked.
            m_cells[size_t(index)]->raise();
        }
    } else if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The filter runs before the list handles the press itself; the event is then passed on,
        // so the list still selects its row.
        OnClickMaterialList(static_cast<QMouseEvent *>(event)->position().toPoint());
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

bool CFastenerManageDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    EnableEditing(false);
    // The groups must be loaded before FillGroupTree, which builds the tree from them.
    m_groups.LoadContainers();
    // The active preview is shared by the whole program. Forgetting it here keeps a cell chosen in
    // another window from counting as a choice when this dialog opens.
    CQoPartPreviewView::SetActivePreview(nullptr);
    FillGroupTree();
    SetupMaterialColumns();
    if (m_bBindMode)
        ArrangeBindingLayout();
    return true;
}

void CFastenerManageDlg::EnableEditing(bool on)
{
    m_name->setEnabled(on);
    Field(LengthEdit)->setEnabled(on);
    Field(WidthEdit)->setEnabled(on);
    m_save->setVisible(on);
}

void CFastenerManageDlg::EmptyCells()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    for (CQoPartPreviewView *cell : m_cells) {
        cell->SetPartDatas(nullptr);
        // The active preview is reset only if it is one of these cells, so one belonging to
        // another window stays active.
        if (cell == active)
            CQoPartPreviewView::SetActivePreview(nullptr);
        cell->update();
    }
}

QTreeWidgetItem *CFastenerManageDlg::GroupItem(const QString &name) const
{
    // Searches the top level only and by the shown text, so a part with the same name as a group
    // is not found; null when there is no such group.
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (m_tree->topLevelItem(index)->text(0) == name)
            return m_tree->topLevelItem(index);
    return nullptr;
}

void CFastenerManageDlg::FillGroupTree()
{
    {
        // Clearing the tree changes its current item, and without the blocker OnSelChangedTree
        // would run on a half-built tree.
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        // The remembered item was just deleted with the others.
        m_pSelItem = nullptr;
        for (int index = 0; index < m_groups.GetContainerNum(); ++index) {
            CQoPartFile *group = m_groups.GetContainerPtr(index);
            auto *item = new QTreeWidgetItem(m_tree, QStringList{group->GetContainerName()});
            // Parts without a name get no row in the tree, though the preview cells still show
            // them.
            for (int at = 0; at < group->GetPartNum(); ++at)
                if (!group->GetPartPtr(at)->GetPartName().isEmpty())
                    new QTreeWidgetItem(item, QStringList{group->GetPartPtr(at)->GetPartName()});
            item->sortChildren(0, Qt::AscendingOrder);
        }
    }
    if (!m_pCurGroup)
        EmptyCells();
}

void CFastenerManageDlg::RebuildGroupItem()
{
    QTreeWidgetItem *selected = m_tree->currentItem();
    if (!selected) {
        Box(62026);
        return;
    }
    // With a part selected the work is done on its group, the parent row.
    QTreeWidgetItem *item = selected->parent() ? selected->parent() : selected;
    QTreeWidgetItem *last = nullptr;
    {
        const QSignalBlocker blocker(m_tree);
        // The group row becomes current before its children are deleted, so the current item is
        // not one of those that go.
        m_tree->setCurrentItem(item);
        // takeChildren only detaches the rows, so they have to be deleted by hand.
        qDeleteAll(item->takeChildren());
        if (m_pCurGroup)
            for (int at = 0; at < m_pCurGroup->GetPartNum(); ++at)
                if (!m_pCurGroup->GetPartPtr(at)->GetPartName().isEmpty())
                    last = new QTreeWidgetItem(item, QStringList{m_pCurGroup->GetPartPtr(at)->GetPartName()});
        item->sortChildren(0, Qt::AscendingOrder);
    }
    item->setExpanded(true);
    m_tree->setFocus();
    // The blocker has ended, so this selection runs OnSelChangedTree and shows the part. It is the
    // last named part in the group's own order, which need not be the last row after sorting.
    if (last)
        m_tree->setCurrentItem(last);
}

void CFastenerManageDlg::OnSelChangedTree()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    m_pSelItem = item;
    ResetPageScroll();
    if (!item)
        return;
    // Only part rows have a parent, which is how the two levels are told apart.
    if (QTreeWidgetItem *parent = item->parent()) {
        SelectGroup(parent->text(0));
        FindAndShowPart(parent->text(0), item->text(0));
        return;
    }
    SelectGroup(item->text(0));
    // The reset above measured the group that was current until then; this one takes the range
    // from the group just selected.
    ResetPageScroll();
    m_list->DeleteAllItems();
}

void CFastenerManageDlg::OnRClickTree(const QPoint &at)
{
    // No group or part can be changed from the tree while binding.
    if (m_bBindMode)
        return;
    switch (TrackLanguageMenu(TreeMenu, 0, m_tree->viewport()->mapToGlobal(at), this)) {
    case AddGroupCommand:
        OnAddGroup();
        break;
    case DeleteGroupCommand:
        OnDeleteGroup();
        break;
    case ModifyPartCommand:
        OnModifyPart();
        break;
    case DeletePartCommand:
        OnDeletePart();
        break;
    default:
        break;
    }
}

void CFastenerManageDlg::SelectGroup(const QString &name)
{
    // Choosing the current group again does nothing, not even a redraw. Code that needs the group
    // shown anew has to clear m_pCurGroup first, as OnAddGroup does.
    if (name.isEmpty() || (m_pCurGroup && m_pCurGroup->GetContainerName() == name))
        return;
    for (int index = 0; index < m_groups.GetContainerNum(); ++index)
        if (m_groups.GetContainerPtr(index)->GetContainerName() == name) {
            m_pCurGroup = m_groups.GetContainerPtr(index);
            break;
        }
    // An unknown name leaves the current group as it was and shows its page again.
    ShowGroupPage(m_pCurGroup);
}

void CFastenerManageDlg::FindAndShowPart(const QString &group, const QString &part)
{
    SelectGroup(group);
    // Goes through the scroll positions row by row and looks at the filled cells at each one, as
    // only a part shown in a cell can be activated.
    for (int position = m_scroll->minimum(); position <= m_scroll->maximum(); position += CellsPerRow) {
        m_scroll->setValue(position);
        // setValue signals only when the value changes, so at the position the bar already has,
        // this call is what fills the cells.
        ShowGroupPage(m_pCurGroup);
        for (CQoPartPreviewView *cell : m_cells) {
            CZqPartDatas *shown = cell->GetPartDatas();
            // The cells are filled from the front, so the first empty one ends the page.
            if (!shown)
                break;
            // Parts are matched by name; of two with the same name the first one met is taken.
            if (shown->GetPartName() != part)
                continue;
            cell->Activate();
            cell->NotifyOwner(0);
            m_scroll->setValue(position);
            SetCurrentPart(shown);
            ShowPartInfo();
            RefreshMaterialList();
            return;
        }
    }
    Box(62025);
}

void CFastenerManageDlg::ResetPageScroll()
{
    const int parts = m_pCurGroup ? m_pCurGroup->GetPartNum() : 0;
    int range = std::max(0, parts - CellCount);
    // Rounds up to whole rows and always past the remainder. If there were 12 cells in rows of 4,
    // 17 parts would leave 5, giving 4 + 4 = 8, and the last position would show parts 8 to 16.
    if (range > 0)
        range = (range / CellsPerRow) * CellsPerRow + CellsPerRow;
    // Without the blocker, the changes of range and value could each redraw the page; this way it
    // is drawn once, at the end.
    const QSignalBlocker blocker(m_scroll);
    m_scroll->setRange(0, range);
    m_scroll->setValue(0);
    ShowGroupPage(m_pCurGroup);
}

void CFastenerManageDlg::ShowGroupPage(CQoPartFile *group)
{
    // Emptying first leaves the cells behind the last part blank and drops the active preview, so
    // each page starts without a chosen cell.
    EmptyCells();
    if (!group)
        return;
    const int first = m_scroll->value();
    // The loop ends at the last part or the last cell, whichever comes first, so index minus first
    // stays within the cells.
    for (int index = first; index < group->GetPartNum() && index < first + CellCount; ++index)
        m_cells[size_t(index - first)]->SetPartDatas(group->GetPartPtr(index));
}

void CFastenerManageDlg::OnScroll(int)
{
    ShowGroupPage(m_pCurGroup);
}

void CFastenerManageDlg::SetCurrentPart(CZqPartDatas *part)
{
    // A part is accepted only if the current group holds it; otherwise there is no current part.
    // The test for the group comes first, as the membership call needs it.
    m_pCurPart = m_pCurGroup && part && m_pCurGroup->IsExistPart(part) ? part : nullptr;
    if (m_pCurPart)
        if (QTreeWidgetItem *group = GroupItem(m_pCurGroup->GetContainerName()))
            for (int child = 0; child < group->childCount(); ++child)
                if (group->child(child)->text(0) == m_pCurPart->GetPartName()) {
                    // A signal here would run OnSelChangedTree, which searches for the part and
                    // comes back to this method. With signals blocked, m_pSelItem has to be set by
                    // hand.
                    const QSignalBlocker blocker(m_tree);
                    m_tree->setCurrentItem(group->child(child));
                    m_pSelItem = group->child(child);
                    break;
                }
    RefreshMaterialList();
}

void CFastenerManageDlg::OnAddGroup()
{
    CNewGroupDlg ask;
    if (ask.DoModal() != IDOK)
        return;
    const QString name = ask.m_strName;
    // The name becomes the file part_dir/<name>.qoprt: only a plain file name is a group.
    if (!CQoPartFile::IsContainerName(name))
        return;
    if (m_groups.IsExistContainer(name)) {
        Box(61510);
        return;
    }
    auto container = std::make_unique<CQoPartFile>();
    // The file is written before the group is listed. If opening or saving fails, the container is
    // freed on return and the list stays unchanged.
    if (!container->OpenContainer(name, 1) || !container->SaveContainer())
        return;
    m_pCurGroup = container.get();
    // release hands the object over, so it is not freed at the end of this method while the list
    // still points to it.
    m_groups.AddContainerPtr(container.release());
    // The row is inserted only when no row of the name exists.
    StoreGroupFile(name);
    // SelectGroup returns at once for the current group's name, so the pointer is cleared to make
    // it look the group up and show its page.
    m_pCurGroup = nullptr;
    SelectGroup(name);
    FillGroupTree();
    ResetPageScroll();
    m_bChanged = 1;
}

// OnAddGroup, OnDeletePart and OnSaveFastener call SaveContainer before this, so the path is
// handed over after the group has been saved.
void CFastenerManageDlg::StoreGroupFile(const QString &name)
{
    FittingRecords::StoreContainer(m_context.DataSet(), FittingRecords::Kind::Fastener, name,
                                   FittingRecords::PartFolder(QString()) + name + QStringLiteral(".qoprt"));
}

void CFastenerManageDlg::OnDeleteGroup()
{
    if (!m_pCurGroup) {
        Box(32852);
        return;
    }
    if (Box(32853, MB_YESNO) != IDYES)
        return;
    // Copied now, because the database delete needs the name after the group is gone.
    const QString name = m_pCurGroup->GetContainerName();
    // The cells show parts of the group that goes.
    EmptyCells();
    CQoPartFile *group = m_pCurGroup;
    // Both pointers are cleared before the delete, so nothing reached from it can use the group;
    // the local copy allows it to be put back.
    m_pCurGroup = nullptr;
    m_pCurPart = nullptr;
    if (m_groups.DeleteContainer(group)) {
        m_list->DeleteAllItems();
        FittingRecords::DeleteGroup(m_context.DataSet(), FittingRecords::Kind::Fastener, name,
                                    FittingRecords::PartFolder(QString()) + name + QStringLiteral(".qoprt"));
    } else {
        // The delete was refused, so the group becomes current again, though its part stays
        // unselected.
        m_pCurGroup = group;
    }
    // After a delete the last remaining group becomes the current one; with none left there is no
    // current group.
    if (!m_pCurGroup && m_groups.GetContainerNum() > 0)
        m_pCurGroup = m_groups.GetContainerPtr(m_groups.GetContainerNum() - 1);
    FillGroupTree();
    ResetPageScroll();
    m_bChanged = 1;
}

void CFastenerManageDlg::OnDeletePart()
{
    if (!m_pCurGroup) {
        Box(32854);
        return;
    }
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    // The active preview may belong to another window, so it counts only if it is one of this
    // dialog's cells.
    const bool ours = std::find(m_cells.begin(), m_cells.end(), active) != m_cells.end();
    if (!active || !ours) {
        Box(61508);
        return;
    }
    CZqPartDatas *part = active->GetPartDatas();
    if (!part) {
        Box(61507);
        return;
    }
    // The tree row of the part is left before the part goes. A top-level row with the same text is
    // a group, not the part, and ends the delete with a message.
    if (m_pSelItem && part->GetPeiJianInfo().name == m_pSelItem->text(0)) {
        if (!m_pSelItem->parent()) {
            Box(62023);
            return;
        }
        // This selection runs OnSelChangedTree, which empties and refills the cells and resets the
        // active preview; that is why the part was read from it beforehand.
        m_tree->setCurrentItem(m_pSelItem->parent());
    }
    if (!m_pCurGroup->IsExistPart(part)) {
        Box(61506);
        return;
    }
    // Nothing may show the part once the group frees it.
    EmptyCells();
    if (m_pCurPart == part)
        m_pCurPart = nullptr;
    m_pCurGroup->RemovePart(part);
    m_pCurGroup->SaveContainer();
    StoreGroupFile(m_pCurGroup->GetContainerName());
    m_pCurPart = nullptr;
    m_list->DeleteAllItems();
    // Read before ResetPageScroll returns the bar to 0. RebuildGroupItem can move it as well, so
    // it is put back last.
    const int position = m_scroll->value();
    ResetPageScroll();
    ShowGroupPage(m_pCurGroup);
    RebuildGroupItem();
    // One part fewer can shorten the range: a position of 8 with a new maximum of 4 becomes 4.
    m_scroll->setValue(std::min(position, m_scroll->maximum()));
    m_bChanged = 1;
}

void CFastenerManageDlg::OnModifyPart()
{
    EnableEditing(true);
    // With the tree locked, no other part can be selected there during the edit; OnSaveFastener
    // unlocks it.
    m_tree->setEnabled(false);
    m_bChanged = 1;
}

void CFastenerManageDlg::OnSaveFastener()
{
    // Asked before anything is changed, so a refusal leaves fields, links and file as they are and
    // the editing on. The flag tells OnOK to keep the dialog open.
    if (RefuseLinkedElsewhere()) {
        m_bSaveRefused = 1;
        return;
    }
    EnableEditing(false);
    m_tree->setEnabled(true);
    // The links are found under the part's fitting name as it was.
    const bool hadPart = m_pCurPart != nullptr;
    if (hadPart && m_pCurGroup)
        DeletePartLinks();
    StorePartInfo();
    if (m_pCurGroup) {
        // The file is saved first, then stored in the database, and the links follow last, once
        // StorePartInfo has run.
        m_pCurGroup->SaveContainer();
        StoreGroupFile(m_pCurGroup->GetContainerName());
        // Links are written again only if there was a part whose links were removed above.
        if (hadPart)
            InsertPartLinks();
    }
    // FindAndShowPart searches by the text of the tree row, so the row has to follow a changed
    // name.
    if (m_pSelItem)
        m_pSelItem->setText(0, m_name->text());
    m_bChanged = 1;
}

void CFastenerManageDlg::OnOK()
{
    if (!m_bBindMode) {
        EndDialog(IDOK);
        return;
    }
    m_bChanged = 1;
    // OnSaveFastener only ever sets this flag, so one left from an earlier refused try would keep
    // the dialog from closing after a good save.
    m_bSaveRefused = 0;
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    const bool ours = std::find(m_cells.begin(), m_cells.end(), active) != m_cells.end();
    // Without a filled cell of this dialog chosen there is nothing to bind, and the dialog stays
    // open.
    if (!active || !ours || !active->GetPartDatas())
        return;
    CZqPartDatas *part = active->GetPartDatas();
    // Kept as text, so the choice can be read without the part pointer.
    m_strBindGroup = part->GetContainerName();
    m_strBindPart = part->GetPartName();
    // The part chosen is the one whose links are stored.
    if (part != m_pCurPart) {
        SetCurrentPart(part);
        ShowPartInfo();
    }
    OnSaveFastener();
    if (!m_bSaveRefused)
        EndDialog(IDOK);
}

void CFastenerManageDlg::OnCancel()
{
    // Cancelling a binding reports no change. Outside bind mode the flag stays, because edits made
    // so far have already been saved.
    if (m_bBindMode)
        m_bChanged = 0;
    EndDialog(IDCANCEL);
}
