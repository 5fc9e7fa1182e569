#include "CDbResourceDlg.h"

#include "CLoadResDxfDlg.h"
#include "DrawingFilePart.h"

#include "draw/dialogs/CProgressBarDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/resources/records/CAddResourceDlg.h"
#include "draw/resources/records/ResourceBankRecords.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/dxf/QoFileIOImport.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/PlainFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr unsigned CacheFolderTail = 4;
constexpr int PageStep = 5;
constexpr int ItemDataRole = Qt::UserRole;

void RegisterResourceMenus()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CDbResourceDlg::TreeMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("Resource"));
            SetCommandId(popup->addAction(QStringLiteral("增加资源库大类")), CDbResourceDlg::AddMajorCommand);
            SetCommandId(popup->addAction(QStringLiteral("增加资源库小类")), CDbResourceDlg::AddMinorCommand);
            SetCommandId(popup->addAction(QStringLiteral("输入dxf资源")), CDbResourceDlg::ImportDxfCommand);
            SetCommandId(popup->addAction(QStringLiteral("导入qod文件")),
                         CDbResourceDlg::ImportDrawingsCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除节点")), CDbResourceDlg::DeleteNodeCommand);
        });
        MenuResources::registerMenu(CDbResourceDlg::PreviewMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("delete resource"));
            SetCommandId(popup->addAction(QStringLiteral("删除资源")), CDbResourceDlg::DeleteResourceCommand);
            SetCommandId(popup->addAction(QStringLiteral("更改名称")), CDbResourceDlg::RenameResourceCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QString ItemData(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ItemDataRole).toString() : QString();
}

bool IsMinorClass(const QTreeWidgetItem *item)
{
    return item && item->parent();
}

// The minor class an item stands for: itself, or a major class's first minor class.
QTreeWidgetItem *ClassItemOf(QTreeWidgetItem *item)
{
    if (!item || IsMinorClass(item))
        return item;
    return item->childCount() > 0 ? item->child(0) : nullptr;
}

QString PartCode(const CZqPartDatas &part)
{
    return part.m_strClassCode + part.m_strFixNumber;
}

} // namespace

CDbResourceDlg::CDbResourceDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host), m_panes(panes), m_pTree(new QTreeWidget(this)),
      m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    SetControlId(m_pTree, TreeId);
    SetControlId(m_pScrollBar, ScrollBarId);
    m_pTree->setHeaderHidden(true);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setPageStep(PageStep);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ShowTreeMenu(m_pTree->viewport()->mapToGlobal(pos)); });
    connect(m_pScrollBar, &QScrollBar::actionTriggered, this, &CDbResourceDlg::OnScrollAction);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CDbResourceDlg::OnScrollTo);
    RegisterResourceMenus();
}

CDbResourceDlg::~CDbResourceDlg()
{
    ForgetZoomCounters(m_panes, &m_nZoomSteps, &m_nZoomSteps + 1);
    ClearPreviews();
    m_pCurrentGroup = nullptr;
    m_groups.clear();
    // A panel that never opened cached nothing.
    if (isInitialised())
        QDir(CQoPartFile::FolderPath(CQoPartFile::TailText(CacheFolderTail))).removeRecursively();
}

CSQLDataSetBase *CDbResourceDlg::DataSet() const
{
    CSQLDataSetBase *data = m_host.DataSet();
    return data && data->m_pConnection ? data : nullptr;
}

bool CDbResourceDlg::HasActiveDrawing() const
{
    return m_panes.ActiveDrawing().has_value();
}

bool CDbResourceDlg::OnInitDialog()
{
    resize(DialogUnitsX(100), DialogUnitsY(475));
    CResizableDialog::OnInitDialog();
    // The previews and the scroll bar keep the template's width; the tree takes the height left.
    setMinimumSize(PaneWidth, 0);
    CreatePreviews();
    LayoutControls();
    FillCategoryTree();
    SetScrollRange(0, 0);
    return true;
}

void CDbResourceDlg::CreatePreviews()
{
    for (int place = 0; place < PreviewCount; ++place) {
        auto *preview = new CQoPartPreviewView(m_host, this);
        SetControlId(preview, FirstPreviewId + place);
        preview->m_nItemIndex = place;
        preview->setToolTip(ResourceText(TextResourceNameTip));
        preview->installEventFilter(this);
        preview->show();
        m_previews << preview;
    }
}

void CDbResourceDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    LayoutControls();
}

void CDbResourceDlg::LayoutControls()
{
    // Five frames of 83 x 43 stacked beside the scroll bar, the tree below them to the bottom.
    for (int place = 0; place < m_previews.size(); ++place)
        PlaceInDialogUnits(m_previews[place], 3, 3 + place * 57, 83, 43);
    PlaceInDialogUnits(m_pScrollBar, 88, 3, 9, 284);
    const int treeTop = DialogUnitsY(292);
    m_pTree->setGeometry(DialogUnitsX(3), treeTop, std::max(0, width() - 2 * DialogUnitsX(3)),
                         std::max(0, height() - treeTop - DialogUnitsY(3)));
}

void CDbResourceDlg::SetScrollRange(int maximum, int position)
{
    const QSignalBlocker quiet(m_pScrollBar);
    m_nScrollMax = maximum;
    m_pScrollBar->setRange(0, std::max(maximum, 0));
    m_pScrollBar->setPageStep(PageStep);
    m_pScrollBar->setValue(position);
    m_pScrollBar->update();
}

void CDbResourceDlg::FillCategoryTree()
{
    {
        const QSignalBlocker quiet(m_pTree);
        m_pTree->clear();
    }
    m_pageRecords.clear();
    CSQLDataSetBase *data = DataSet();
    if (!data)
        return;
    QTreeWidgetItem *major = nullptr;
    for (const ResourceBankRecords::ClassRow &row : ResourceBankRecords::ClassTree(*data)) {
        if (!major || ItemData(major) != row.majorKey) {
            major = new QTreeWidgetItem(m_pTree, {row.majorName});
            major->setData(0, ItemDataRole, row.majorKey);
        }
        if (!row.minorName.isEmpty()) {
            auto *minor = new QTreeWidgetItem(major, {row.minorName});
            minor->setData(0, ItemDataRole, row.minorKey + QLatin1Char(':') + row.minorCode);
        }
    }
}

QTreeWidgetItem *CDbResourceDlg::SelectedMinorClass() const
{
    QTreeWidgetItem *item = m_pTree->currentItem();
    return IsMinorClass(item) ? item : nullptr;
}

QList<int> CDbResourceDlg::TreeMenuCommands() const
{
    QTreeWidgetItem *item = m_pTree->currentItem();
    if (!item)
        return {AddMajorCommand};
    if (!IsMinorClass(item))
        return {AddMajorCommand, AddMinorCommand, DeleteNodeCommand};
    return {AddMajorCommand, AddMinorCommand, ImportDxfCommand, ImportDrawingsCommand, DeleteNodeCommand};
}

void CDbResourceDlg::ShowTreeMenu(const QPoint &globalPos)
{
    switch (TrackLanguageMenuItems(TreeMenu, 0, TreeMenuCommands(), globalPos, this)) {
    case AddMajorCommand:
        OnAddMajorClass();
        break;
    case AddMinorCommand:
        OnAddMinorClass();
        break;
    case ImportDxfCommand:
        OnImportDxfResources();
        break;
    case ImportDrawingsCommand:
        OnImportDrawings();
        break;
    case DeleteNodeCommand:
        OnDeleteNode();
        break;
    default:
        break;
    }
}

StruResPageInfo &CDbResourceDlg::FindPageRecord(const QString &classKey)
{
    for (qsizetype i = 0; i < m_pageRecords.size(); ++i)
        if (m_pageRecords[i].classKey == classKey) {
            m_nPageRecord = int(i);
            return m_pageRecords[i];
        }
    m_pageRecords.append(StruResPageInfo{0, classKey});
    m_nPageRecord = int(m_pageRecords.size() - 1);
    return m_pageRecords.last();
}

int CDbResourceDlg::ComputePage(QTreeWidgetItem *item)
{
    std::tie(m_strClassKey, m_strClassCode) = ResourceBankRecords::SplitItemData(ItemData(item));
    m_nFetchedBefore = FindPageRecord(m_strClassKey).fetched;
    CSQLDataSetBase *data = DataSet();
    m_nTotal = data ? ResourceBankRecords::CountOfClass(*data, m_strClassKey) : 0;
    m_nRemaining = m_nTotal - m_nFetchedBefore;
    m_nNeeded = m_pScrollBar->value() + PageStep;
    return std::min(m_nRemaining, m_nNeeded - m_nFetchedBefore);
}

void CDbResourceDlg::LoadClassPage(QTreeWidgetItem *item)
{
    m_nZoomSteps = 0;
    m_nTotal = m_nFetch = m_nFetchedBefore = m_nRemaining = m_nNeeded = 0;
    m_strClassKey.clear();
    m_strClassCode.clear();
    m_nPageRecord = -1;
    const int rows = ComputePage(item);
    m_nFetch = rows > 0 ? (rows + PageStep - 1) / PageStep * PageStep : 0;
    m_pageRecords[m_nPageRecord].fetched += std::min(m_nFetch, m_nRemaining);
    const bool sameClass = m_pCurrentGroup && m_pCurrentGroup->code == m_strClassCode;
    SetScrollRange(m_nTotal - 1, sameClass ? m_pScrollBar->value() : 0);
    LoadPageFiles();
}

QString CDbResourceDlg::ClassFolder(const QString &code)
{
    if (!IsPlainFileName(code))
        return QString();
    return CQoPartFile::FolderPath(CQoPartFile::TailText(CacheFolderTail)) + code + QLatin1Char('/');
}

void CDbResourceDlg::LoadPageFiles()
{
    const QString folder = ClassFolder(m_strClassCode);
    CSQLDataSetBase *data = DataSet();
    if (folder.isEmpty() || !data) {
        // A code that names no folder entry has no cache: nothing to show.
        ClearPreviews();
        m_pCurrentGroup = nullptr;
        return;
    }
    const bool existed = QDir(folder).exists();
    QDir().mkpath(folder);
    if (existed && m_nNeeded <= m_nFetchedBefore && m_pCurrentGroup &&
        m_pCurrentGroup->code == m_strClassCode) {
        ShowPreviews();
        return;
    }
    const QHash<QString, QString> fetched =
        ResourceBankRecords::FetchRows(*data, m_strClassKey, m_nFetchedBefore, m_nFetch, folder);

    auto fresh = std::make_unique<StruResGroup>();
    fresh->code = m_strClassCode;
    fresh->folder = folder;
    auto previous = std::find_if(m_groups.begin(), m_groups.end(),
                                 [this](const auto &group) { return group->code == m_strClassCode; });
    if (previous != m_groups.end())
        fresh->keyOfCode = (*previous)->keyOfCode;
    fresh->keyOfCode.insert(fetched);
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        auto container = std::make_unique<CQoPartFile>(CacheFolderTail);
        container->OpenDXFResource(entry.absoluteFilePath());
        const QString title = entry.completeBaseName();
        container->SetFixCode(title.left(title.size() - 3), title.right(3));
        fresh->containers.push_back(std::move(container));
    }
    std::unique_ptr<StruResGroup> released;
    if (previous != m_groups.end()) {
        released = std::move(*previous);
        *previous = std::move(fresh);
        m_pCurrentGroup = previous->get();
    } else {
        m_groups.push_back(std::move(fresh));
        m_pCurrentGroup = m_groups.back().get();
    }
    ShowPreviews();
}

void CDbResourceDlg::ClearPreviews()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (active && m_previews.contains(active))
        CQoPartPreviewView::SetActivePreview(nullptr);
    for (CQoPartPreviewView *preview : std::as_const(m_previews)) {
        preview->SetPartDatas(nullptr);
        preview->setToolTip(ResourceText(TextResourceNameTip));
        preview->update();
    }
}

void CDbResourceDlg::ShowPreviews()
{
    const int position = m_pScrollBar->value();
    if (!m_pCurrentGroup || position < 0)
        return;
    const int count = int(m_pCurrentGroup->containers.size());
    for (int place = 0; place < m_previews.size(); ++place) {
        CQoPartPreviewView *preview = m_previews[place];
        preview->SetPartDatas(nullptr);
        preview->setToolTip(ResourceText(TextResourceNameTip));
        const int index = position + place;
        CQoPartFile *container = index < count ? m_pCurrentGroup->containers[size_t(index)].get() : nullptr;
        if (container && container->GetPartNum() > 0) {
            CZqPartDatas *part = container->GetPartPtr(0);
            preview->SetPartDatas(part);
            preview->setToolTip(ResourceText(TextResourceNameTip) + part->GetPartName() +
                                QStringLiteral("\r\n") + ResourceText(TextResourceCodeTip) + PartCode(*part));
        }
        preview->update();
    }
}

void CDbResourceDlg::OnSelectionChanged()
{
    if (QTreeWidgetItem *item = ClassItemOf(m_pTree->currentItem()))
        LoadClassPage(item);
}

void CDbResourceDlg::OnScrollAction(int action)
{
    // A page moves by one resource, as a line does.
    if (action == QAbstractSlider::SliderPageStepAdd)
        m_pScrollBar->setSliderPosition(std::min(m_pScrollBar->value() + 1, m_pScrollBar->maximum()));
    else if (action == QAbstractSlider::SliderPageStepSub)
        m_pScrollBar->setSliderPosition(std::max(m_pScrollBar->value() - 1, m_pScrollBar->minimum()));
}

void CDbResourceDlg::OnScrollTo(int)
{
    // Every step loads the rows the new position needs.
    QTreeWidgetItem *item = ClassItemOf(m_pTree->currentItem());
    if (item && ComputePage(item) > 0)
        LoadClassPage(item);
    ShowPreviews();
}

void CDbResourceDlg::ReloadCurrentClass()
{
    QTreeWidgetItem *item = ClassItemOf(m_pTree->currentItem());
    if (!item)
        return;
    // New rows may sort among the fetched ones: the class is fetched again from its first row.
    FindPageRecord(ResourceBankRecords::SplitItemData(ItemData(item)).first).fetched = 0;
    LoadClassPage(item);
}

void CDbResourceDlg::ActivatePartLoadTool()
{
    if (!SwitchToPartLoadView(m_panes))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to load part"), MB_OK);
}

void CDbResourceDlg::OnLButtonDown(int place)
{
    if (!m_pCurrentGroup)
        return;
    const int index = place + m_pScrollBar->value();
    if (index < 0 || index >= int(m_pCurrentGroup->containers.size()))
        return;
    CQoPartFile *container = m_pCurrentGroup->containers[size_t(index)].get();
    if (container->GetPartNum() < 1)
        return;
    PartHandOver handOver;
    handOver.part = container->GetPartPtr(0);
    handOver.placeMode = 1;
    handOver.insertPos = index;
    handOver.zoomSteps = &m_nZoomSteps;
    HandPartToLoadTool(m_panes, handOver);
}

bool CDbResourceDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        auto *preview = qobject_cast<CQoPartPreviewView *>(watched);
        const auto *release = static_cast<QMouseEvent *>(event);
        if (preview && preview->IsActivePreview() &&
            preview->rect().contains(release->position().toPoint())) {
            const int command = TrackLanguageMenu(PreviewMenu, 0, release->globalPosition().toPoint(), this);
            if (command == DeleteResourceCommand)
                OnDeleteResource();
            else if (command == RenameResourceCommand)
                OnRenameResource();
        }
        return true;
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CDbResourceDlg::OnDeleteResource()
{
    if (!m_pCurrentGroup) {
        ResourceMessageBox(TextChooseMinorClassFirst);
        return;
    }
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    const int place = int(m_previews.indexOf(active));
    if (place < 0) {
        ResourceMessageBox(TextChooseResourceToDelete);
        return;
    }
    const CZqPartDatas *shown = active->GetPartDatas();
    if (!shown) {
        ResourceMessageBox(TextNoResource);
        return;
    }
    auto &containers = m_pCurrentGroup->containers;
    auto entry = std::find_if(containers.begin(), containers.end(), [shown](const auto &container) {
        return container->GetPartNum() > 0 && container->GetPartPtr(0) == shown;
    });
    if (entry == containers.end()) {
        ResourceMessageBox(TextResourceDeleteFailed);
        return;
    }
    const QString code = PartCode(*shown);
    active->SetPartDatas(nullptr);
    std::unique_ptr<CQoPartFile> container = std::move(*entry);
    containers.erase(entry);
    // The row of this very resource goes, with its cached file and its place in the count.
    if (CSQLDataSetBase *data = DataSet(); data && m_pCurrentGroup->keyOfCode.contains(code))
        ResourceBankRecords::DeleteResource(*data, m_pCurrentGroup->keyOfCode.take(code));
    QFile::remove(m_pCurrentGroup->folder + code + QLatin1Char('.') + CQoPartFile::sc_strExtName);
    for (StruResPageInfo &record : m_pageRecords)
        if (record.classKey == m_strClassKey && record.fetched > 0)
            --record.fetched;
    const int left = int(containers.size());
    int position = m_pScrollBar->value();
    int shownPlace = place;
    SetScrollRange(left, 0);
    if (shownPlace + position + 1 > left) {
        if (position > 0)
            --position;
        else if (shownPlace > 0)
            --shownPlace;
    }
    m_previews[shownPlace]->Activate();
    {
        const QSignalBlocker quiet(m_pScrollBar);
        m_pScrollBar->setValue(position + shownPlace);
    }
    ShowPreviews();
}

void CDbResourceDlg::OnRenameResource()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (!m_pCurrentGroup || !m_previews.contains(active) || !active->GetPartDatas())
        return;
    if (m_renameResource)
        m_renameResource(m_pCurrentGroup->keyOfCode.value(PartCode(*active->GetPartDatas())));
}

void CDbResourceDlg::SetPreviewTip(QWidget *preview, const QString &tip) const
{
    preview->setToolTip(tip);
}

void CDbResourceDlg::OnAddMajorClass()
{
    CSQLDataSetBase *data = DataSet();
    if (!HasActiveDrawing() || !data)
        return;
    const QString key = AfxGuidToString();
    const QString root = ResourceBankRecords::RootKey(*data);
    CAddResourceDlg dialog(this);
    dialog.m_nMode = CAddResourceDlg::MajorClass;
    if (dialog.DoModal() != CAddResourceDlg::ResultAdded ||
        !ResourceBankRecords::AddClass(*data, key, root, dialog.m_strName))
        return;
    auto *major = new QTreeWidgetItem(m_pTree, {dialog.m_strName});
    major->setData(0, ItemDataRole, key);
    m_pTree->update();
}

void CDbResourceDlg::OnAddMinorClass()
{
    CSQLDataSetBase *data = DataSet();
    QTreeWidgetItem *target = m_pTree->currentItem();
    if (!HasActiveDrawing() || !data || !target)
        return;
    if (IsMinorClass(target))
        target = target->parent();
    const QString key = AfxGuidToString();
    CAddResourceDlg dialog(this);
    dialog.m_nMode = CAddResourceDlg::MinorClass;
    if (dialog.DoModal() != CAddResourceDlg::ResultAdded ||
        !ResourceBankRecords::AddClass(*data, key, ItemData(target), dialog.m_strName, dialog.m_strCode))
        return;
    auto *minor = new QTreeWidgetItem(target, {dialog.m_strName});
    minor->setData(0, ItemDataRole, key + QLatin1Char(':') + dialog.m_strCode);
    target->setExpanded(true);
    m_pTree->update();
}

void CDbResourceDlg::RunLoadDialog(CLoadResDxfDlg &dialog)
{
    if (dialog.DoModal() == CLoadResDxfDlg::ResultStored)
        ReloadCurrentClass();
}

void CDbResourceDlg::OnImportDxfResources()
{
    QTreeWidgetItem *item = SelectedMinorClass();
    if (!item)
        return;
    if (!m_chooseFiles)
        return;
    const QStringList files = m_chooseFiles(QStringLiteral("导入DXF资源文件"),
                                            QStringLiteral("DXF Files (*.dxf);;All File (*.*)"), true);
    if (files.isEmpty())
        return;
    CLoadResDxfDlg dialog(m_host, m_panes, this);
    std::tie(dialog.m_strClassKey, dialog.m_strClassCode) =
        ResourceBankRecords::SplitItemData(ItemData(item));
    {
        CProgressBarDlg progress;
        progress.m_nRangeMax = int(files.size());
        progress.CreateOver(this);
        for (qsizetype done = 0; done < files.size(); ++done) {
            CZqPartDatas part;
            part.SetPartName(ResourceText(TextStyleTemplate));
            // An unreadable file gives an empty part, which is offered all the same.
            GetPartDatasFromDXF(files[done], &part, 0);
            dialog.AddPart(&part);
            progress.SetPos(int(done + 1));
        }
    }
    RunLoadDialog(dialog);
}

void CDbResourceDlg::OnImportDrawings()
{
    QTreeWidgetItem *item = SelectedMinorClass();
    if (!item)
        return;
    const QString chosen = m_chooseFolder ? m_chooseFolder(QStringLiteral("导入qof文件")) : QString();
    if (chosen.isEmpty())
        return;
    const QDir folder(chosen);
    CLoadResDxfDlg dialog(m_host, m_panes, this);
    std::tie(dialog.m_strClassKey, dialog.m_strClassCode) =
        ResourceBankRecords::SplitItemData(ItemData(item));
    const QStringList files = folder.entryList({QStringLiteral("*.qod")}, QDir::Files, QDir::Name);
    auto progress = std::make_unique<CProgressBarDlg>();
    progress->m_nRangeMax = int(files.size());
    progress->CreateOver(this);
    for (const QString &file : files) {
        std::unique_ptr<CZqPartDatas> part = ReadDrawingPart(
            folder.filePath(file), ResourceText(TextStyleTemplate), DrawingPartKinds::WithParts);
        if (!part || part->GetObjectNum() == 0) {
            AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("[") + file + QStringLiteral("]是个空文件!"),
                              MB_OK);
            continue;
        }
        dialog.AddPart(part.get());
    }
    progress.reset();
    RunLoadDialog(dialog);
}

void CDbResourceDlg::OnDeleteNode()
{
    if (AfxShowMessageBox(AfxGetAppTitle(), ResourceText(TextAskDelete), MB_YESNO) != IDYES)
        return;
    if (QTreeWidgetItem *item = m_pTree->currentItem())
        DeleteTreeNode(item);
}

void CDbResourceDlg::DropGroup(const QString &code)
{
    auto entry = std::find_if(m_groups.begin(), m_groups.end(),
                              [&code](const auto &group) { return group->code == code; });
    if (entry == m_groups.end())
        return;
    if (m_pCurrentGroup == entry->get()) {
        ClearPreviews();
        m_pCurrentGroup = nullptr;
    }
    m_groups.erase(entry);
}

void CDbResourceDlg::DeleteMinorClass(const QString &itemData)
{
    const auto [key, code] = ResourceBankRecords::SplitItemData(itemData);
    if (CSQLDataSetBase *data = DataSet())
        ResourceBankRecords::DeleteClass(*data, key);
    DropGroup(code);
    if (const QString folder = ClassFolder(code); !folder.isEmpty())
        QDir(folder).removeRecursively();
    m_pageRecords.removeIf([&key = key](const StruResPageInfo &record) { return record.classKey == key; });
}

void CDbResourceDlg::DeleteTreeNode(QTreeWidgetItem *item)
{
    const QSignalBlocker quiet(m_pTree);
    if (IsMinorClass(item)) {
        DeleteMinorClass(ItemData(item));
    } else {
        while (item->childCount() > 0) {
            QTreeWidgetItem *child = item->child(0);
            DeleteMinorClass(ItemData(child));
            delete child;
        }
        if (CSQLDataSetBase *data = DataSet())
            ResourceBankRecords::DeleteClass(*data, ItemData(item));
    }
    delete item;
    ShowPreviews();
    m_pTree->update();
}
