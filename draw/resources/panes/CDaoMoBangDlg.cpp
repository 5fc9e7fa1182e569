#include "CDaoMoBangDlg.h"
#include "DrawingFilePart.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr unsigned TemplateFolderTail = 3;

// The drop-down list whose closing is reported, chosen entry or not.
class CloseUpComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void hidePopup() override
    {
        const bool open = view()->isVisible();
        QComboBox::hidePopup();
        if (open && m_onCloseUp)
            m_onCloseUp();
    }
    std::function<void()> m_onCloseUp;
};

void RegisterTemplateMenu()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CDaoMoBangDlg::PopupMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("款式模板"));
            SetCommandId(popup->addAction(QStringLiteral("删除模板")), CDaoMoBangDlg::DeleteCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CDaoMoBangDlg::CDaoMoBangDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes),
      m_pLabel(new QLabel(QStringLiteral("款式模板:"), this)), m_pTypeBox(new CloseUpComboBox(this)),
      m_pFrame(new QFrame(this)), m_pScrollBar(new QScrollBar(Qt::Horizontal, this))
{
    SetControlId(m_pLabel, LabelId);
    SetControlId(m_pTypeBox, TypeBoxId);
    SetControlId(m_pFrame, FrameId);
    SetControlId(m_pScrollBar, ScrollBarId);
    m_pFrame->setFrameShape(QFrame::Box);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setPageStep(1);
    static_cast<CloseUpComboBox *>(m_pTypeBox)->m_onCloseUp = [this] { ShowTemplatesOfType(); };
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CDaoMoBangDlg::OnScrollTo);
    setAcceptDrops(true);
    RegisterTemplateMenu();
}

CDaoMoBangDlg::~CDaoMoBangDlg()
{
    static_cast<CloseUpComboBox *>(m_pTypeBox)->m_onCloseUp = nullptr;
    if (!m_zoomSteps.empty())
        ForgetZoomCounters(m_panes, m_zoomSteps.data(), m_zoomSteps.data() + m_zoomSteps.size());
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (active && m_previews.contains(active))
        CQoPartPreviewView::SetActivePreview(nullptr);
    for (CQoPartPreviewView *preview : std::as_const(m_previews))
        preview->SetPartDatas(nullptr);
}

CSQLDataSetBase *CDaoMoBangDlg::DataSet() const
{
    CSQLDataSetBase *data = m_host.DataSet();
    return data && data->m_pConnection ? data : nullptr;
}

bool CDaoMoBangDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    CreatePreviews();
    OpenTemplates();
    return true;
}

void CDaoMoBangDlg::OpenTemplates()
{
    m_nSelectedCategory = 0;
    LoadTemplateTypes();
    LoadTemplateFiles();
    CollectTemplates();
    ShowTemplatesOfType();
}

void CDaoMoBangDlg::ReloadTemplates()
{
    LoadTemplateTypes();
    AssignTemplateTypes();
    ShowTemplatesOfType();
}

void CDaoMoBangDlg::LoadTemplateTypes()
{
    m_pTypeBox->clear();
    if (CSQLDataSetBase *data = DataSet())
        m_pTypeBox->addItems(FittingRecords::StyleTemplateTypes(*data));
    m_pTypeBox->setCurrentIndex(m_nSelectedCategory < m_pTypeBox->count() ? m_nSelectedCategory : -1);
}

void CDaoMoBangDlg::LoadTemplateFiles()
{
    const QString folder = CQoPartFile::FolderPath(CQoPartFile::TailText(TemplateFolderTail));
    CSQLDataSetBase *data = DataSet();
    if (!data)
        return;
    m_typeOfName.clear();
    if (data->ExecSql(QStringLiteral("SELECT cName, COALESCE(cMoBanType, '<Default>') AS cMoBanType FROM "
                                     "TBX_Fittings WHERE cType = 'StyleTemplate' AND cKind = 'Draw'"))) {
        for (data->MoveFirst(); !data->IsEof(); data->MoveNext())
            m_typeOfName << std::make_pair(data->GetFieldValue(QStringLiteral("cName")),
                                           data->GetFieldValue(QStringLiteral("cMoBanType")));
        data->Close();
    }
    FittingRecords::RefillFolder(*data, FittingRecords::Kind::StyleTemplate, folder);
}

void CDaoMoBangDlg::CollectTemplates()
{
    const QString folder = CQoPartFile::FolderPath(CQoPartFile::TailText(TemplateFolderTail));
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.") + CQoPartFile::sc_strExtName}, QDir::Files, QDir::Name);
    std::vector<std::unique_ptr<CQoPartFile>> found;
    for (const QString &file : files) {
        auto container = std::make_unique<CQoPartFile>(TemplateFolderTail);
        if (container->OpenContainer(QFileInfo(file).completeBaseName(), 0) &&
            !container->GetContainerName().isEmpty())
            found.push_back(std::move(container));
    }
    if (found.empty())
        return;
    m_containers = std::move(found);
    AssignTemplateTypes();
}

void CDaoMoBangDlg::AssignTemplateTypes()
{
    for (const auto &[name, type] : std::as_const(m_typeOfName)) {
        auto entry =
            std::find_if(m_containers.begin(), m_containers.end(), [&name = name](const auto &container) {
                return container->GetContainerName() == name;
            });
        if (entry != m_containers.end())
            (*entry)->m_strCategory = type;
    }
}

void CDaoMoBangDlg::CreatePreviews()
{
    for (int place = 0; place < PreviewCount; ++place) {
        auto *preview = new CQoPartPreviewView(m_host, this);
        SetControlId(preview, FirstPreviewId + place);
        preview->m_nItemIndex = place;
        preview->setToolTip(QStringLiteral("XName"));
        preview->installEventFilter(this);
        preview->show();
        m_previews << preview;
    }
    LayoutPreviews();
}

void CDaoMoBangDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    constexpr int margin = 4;
    constexpr int firstLine = 22;
    m_pLabel->setGeometry(margin, 2, 64, 18);
    m_pTypeBox->setGeometry(margin + 68, 1, 160, 20);
    const int scrollLeft = m_pTypeBox->geometry().right() + margin;
    m_pScrollBar->setGeometry(scrollLeft, 3, std::max(0, width() - margin - scrollLeft), 16);
    m_pFrame->setGeometry(margin, firstLine + 2, std::max(0, width() - 2 * margin),
                          std::max(0, height() - firstLine - 2 - margin));
    LayoutPreviews();
}

void CDaoMoBangDlg::LayoutPreviews()
{
    if (m_previews.isEmpty())
        return;
    const QRect frame = m_pFrame->geometry();
    const int w = frame.width() / PreviewCount;
    m_pFrame->resize(w * PreviewCount, frame.height());
    for (int place = 0; place < m_previews.size(); ++place) {
        m_previews[place]->setGeometry(frame.left() + place * w, frame.top(), w, frame.height());
        m_previews[place]->update();
    }
}

QString CDaoMoBangDlg::CurrentType() const
{
    return m_pTypeBox->currentText();
}

int CDaoMoBangDlg::CountOfType(const QString &type) const
{
    return int(std::count_if(m_containers.begin(), m_containers.end(),
                             [&type](const auto &container) { return container->m_strCategory == type; }));
}

CQoPartFile *CDaoMoBangDlg::NthOfType(int position, const QString &type) const
{
    for (const auto &container : m_containers)
        if (container->m_strCategory == type && position-- == 0)
            return container.get();
    return nullptr;
}

void CDaoMoBangDlg::ShowTemplatesOfType()
{
    const int n = CountOfType(CurrentType());
    {
        const QSignalBlocker quiet(m_pScrollBar);
        m_pScrollBar->setRange(0, std::max(n - PreviewCount, 0));
        m_pScrollBar->setValue(0);
    }
    m_nLastScrollPos = 0;
    FillPreviews();
    ResetZoomSteps();
    RefreshTips();
}

void CDaoMoBangDlg::ResetZoomSteps()
{
    if (!m_zoomSteps.empty())
        ForgetZoomCounters(m_panes, m_zoomSteps.data(), m_zoomSteps.data() + m_zoomSteps.size());
    m_zoomSteps.assign(m_containers.size(), 0);
}

void CDaoMoBangDlg::FillPreviews()
{
    const int position = m_pScrollBar->value();
    const QString type = CurrentType();
    const int n = CountOfType(type);
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (active && m_previews.contains(active))
        CQoPartPreviewView::SetActivePreview(nullptr);
    for (int place = 0; place < m_previews.size(); ++place) {
        CQoPartPreviewView *preview = m_previews[place];
        preview->SetPartDatas(nullptr);
        if (position + place < n) {
            CQoPartFile *container = NthOfType(position + place, type);
            if (container && container->GetPartNum() > 0)
                preview->SetPartDatas(container->GetPartPtr(0));
        }
    }
}

void CDaoMoBangDlg::RefreshTips()
{
    for (CQoPartPreviewView *preview : std::as_const(m_previews)) {
        preview->update();
        CZqPartDatas *part = preview->GetPartDatas();
        preview->setToolTip(part ? ResourceText(TextTemplateNameTip) + part->GetPartName() : QString());
    }
}

void CDaoMoBangDlg::OnScrollTo(int position)
{
    if (position == m_nLastScrollPos)
        return;
    m_nLastScrollPos = position;
    FillPreviews();
    RefreshTips();
}

void CDaoMoBangDlg::ActivatePartLoadTool()
{
    if (!SwitchToPartLoadView(m_panes))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to load part"), MB_OK);
}

void CDaoMoBangDlg::OnLButtonDown(int place)
{
    const QString type = CurrentType();
    const int n = CountOfType(type);
    const int index = place + m_pScrollBar->value();
    if (n < 1 || index >= n)
        return;
    CQoPartFile *container = NthOfType(index, type);
    if (!container || container->GetPartNum() < 1)
        return;
    // The tool's copy shows in the drawing's colours; the strip's part stays as stored.
    CZqPartDatas copy(*container->GetPartPtr(0));
    InvertBackgroundElements(copy, m_host.BackgroundColor());
    PartHandOver handOver;
    handOver.part = &copy;
    handOver.placeMode = 3;
    handOver.insertPos = index;
    handOver.zoomSteps = index < int(m_zoomSteps.size()) ? &m_zoomSteps[size_t(index)] : nullptr;
    HandPartToLoadTool(m_panes, handOver);
}

bool CDaoMoBangDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        ShowPopupMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CDaoMoBangDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        ShowPopupMenu(event->globalPosition().toPoint());
    CBCGPBaseLanguageDlg::mouseReleaseEvent(event);
}

void CDaoMoBangDlg::ShowPopupMenu(const QPoint &globalPos)
{
    if (TrackLanguageMenu(PopupMenu, 0, globalPos, this) == DeleteCommand)
        OnDeleteTemplate();
}

void CDaoMoBangDlg::OnDeleteTemplate()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (!active || !active->GetPartDatas())
        return;
    if (AfxShowMessageBox(AfxGetAppTitle(), ResourceText(TextDeleteTemplateQuestion), MB_YESNO) != IDYES)
        return;
    if (m_containers.empty()) {
        AfxShowMessageBox(AfxGetAppTitle(), ResourceText(TextChooseGroupFirst), MB_OK);
        return;
    }
    const CZqPartDatas *shown = active->GetPartDatas();
    auto entry = std::find_if(m_containers.begin(), m_containers.end(), [shown](const auto &container) {
        return container->GetPartNum() > 0 && container->GetPartPtr(0) == shown;
    });
    if (entry == m_containers.end())
        return;
    active->SetPartDatas(nullptr);
    std::unique_ptr<CQoPartFile> container = std::move(*entry);
    m_containers.erase(entry);
    const QString name = container->GetContainerName();
    QFile::remove(container->ContainerPath());
    const QString type = CurrentType();
    if (CSQLDataSetBase *data = DataSet()) {
        data->DeleteSql(
            QStringLiteral("DELETE FROM TBX_Fittings WHERE cName = ? AND cType = 'StyleTemplate'"),
            SqlParameters(QVariantList{name}));
        const bool typeLeft =
            data->DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_Fittings WHERE cType = "
                                                "'StyleTemplate' AND COALESCE(cMoBanType, '<Default>') = ?"),
                                 SqlParameters(QVariantList{type})) != 0;
        // Only the entry of exactly that type goes; "COAT2" stays when "Coat" is emptied.
        const int entryOfType = m_pTypeBox->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!typeLeft && entryOfType >= 0)
            m_pTypeBox->removeItem(entryOfType);
    }
    const int maximum = std::max(CountOfType(CurrentType()) - PreviewCount, 0);
    {
        const QSignalBlocker quiet(m_pScrollBar);
        const int position = m_pScrollBar->value();
        m_pScrollBar->setRange(0, maximum);
        m_pScrollBar->setValue(position > maximum ? 0 : position);
    }
    m_nLastScrollPos = m_pScrollBar->value();
    FillPreviews();
    RefreshTips();
}

void CDaoMoBangDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CDaoMoBangDlg::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    OnDropFiles(paths);
    event->acceptProposedAction();
}

void CDaoMoBangDlg::OnDropFiles(const QStringList &paths)
{
    QList<CZqPartDatas> parts;
    for (const QString &path : paths) {
        if (!path.endsWith(QLatin1String(".qod"), Qt::CaseSensitive)) {
            AfxShowMessageBox(
                AfxGetAppTitle(),
                QStringLiteral("亲,") + QFileInfo(path).fileName() + QStringLiteral("不是.qod哦~"), MB_OK);
            continue;
        }
        if (std::unique_ptr<CZqPartDatas> part = ReadTemplateFile(path))
            parts << *part;
    }
    if (!parts.isEmpty() && m_saveDroppedTemplates)
        m_saveDroppedTemplates(parts);
}

std::unique_ptr<CZqPartDatas> CDaoMoBangDlg::ReadTemplateFile(const QString &path)
{
    return ReadDrawingPart(path, ResourceText(TextStyleTemplate), DrawingPartKinds::PlainElements);
}
