#include "CLoadResDxfDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/PlacedEdit.h"

#include "draw/dialogs/DialogPlacement.h"
#include "draw/resources/records/ResourceBankRecords.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int NumberDigits = 3;

QString Number(int value)
{
    return QStringLiteral("%1").arg(value, NumberDigits, 10, QLatin1Char('0'));
}

} // namespace

CLoadResDxfDlg::CLoadResDxfDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes),
      m_pFrame(PlaceNumbered(new QFrame(this), 1152, 5, 5, 425, 97)),
      m_pScrollBar(PlaceNumbered(new QScrollBar(Qt::Horizontal, this), 1516, 5, 104, 425, 10)),
      m_pName(PlacedEdit(this, 1065, 48, 120, 100)), m_pNumber(PlacedEdit(this, 1066, 92, 140, 56)),
      m_pWidth(PlacedEdit(this, 1063, 198, 120, 60, true)),
      m_pHeight(PlacedEdit(this, 1064, 308, 120, 60, true)),
      m_pPrefix(PlacedEdit(this, 1517, 48, 140, 40, true))
{
    setWindowTitle(QStringLiteral("载入DXF资源"));
    setFixedSize(DialogUnitsX(436), DialogUnitsY(170));
    m_pFrame->setFrameShape(QFrame::Box);
    PlaceNumbered(new QLabel(QStringLiteral("资源名称: "), this), 1156, 5, 122, 42, 10);
    PlaceNumbered(new QLabel(QStringLiteral("横向尺寸: "), this), 1155, 155, 122, 42, 10);
    PlaceNumbered(new QLabel(QStringLiteral("纵向尺寸: "), this), 1399, 265, 122, 42, 10);
    PlaceNumbered(new QLabel(QStringLiteral("资源编码: "), this), 1157, 5, 142, 42, 10);
    auto *confirm =
        PlaceNumbered(new QPushButton(QStringLiteral("确定"), this), ResultStored, 380, 120, 50, 14);
    auto *cancel =
        PlaceNumbered(new QPushButton(QStringLiteral("取消"), this), ResultCancelled, 380, 140, 50, 14);
    confirm->setAutoDefault(false);
    cancel->setAutoDefault(false);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setPageStep(PreviewCount);
    connect(confirm, &QPushButton::clicked, this, &CLoadResDxfDlg::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancelled); });
    connect(m_pScrollBar, &QScrollBar::actionTriggered, this, &CLoadResDxfDlg::OnScrollAction);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this] { ShowParts(); });
    // Only typing is a change of the name: showing a picked part's name is none.
    connect(m_pName, &QLineEdit::textEdited, this, &CLoadResDxfDlg::OnNameTyped);
    m_pName->installEventFilter(this);
    m_pNumber->installEventFilter(this);
}

CLoadResDxfDlg::~CLoadResDxfDlg()
{
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (active && m_previews.contains(active))
        CQoPartPreviewView::SetActivePreview(nullptr);
}

CSQLDataSetBase *CLoadResDxfDlg::DataSet() const
{
    CSQLDataSetBase *data = m_host.DataSet();
    return data && data->m_pConnection ? data : nullptr;
}

void CLoadResDxfDlg::AddPart(const CZqPartDatas *part)
{
    if (part)
        m_parts.push_back(std::make_unique<CZqPartDatas>(*part));
}

CZqPartDatas *CLoadResDxfDlg::Part(int index) const
{
    return index >= 0 && index < PartCount() ? m_parts[size_t(index)].get() : nullptr;
}

bool CLoadResDxfDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    CreatePreviews();
    ShowParts();
    SetScrollRange();
    NumberParts();
    return true;
}

void CLoadResDxfDlg::CreatePreviews()
{
    const QRect frame = m_pFrame->geometry();
    const int w = (frame.width() - 6) / PreviewCount;
    for (int place = 0; place < PreviewCount; ++place) {
        auto *preview = new CQoPartPreviewView(m_host, this);
        SetControlId(preview, FirstPreviewId + place);
        preview->m_nItemIndex = place;
        preview->setGeometry(frame.left() + place * (w + 2), frame.top(), w, frame.height());
        preview->show();
        m_previews << preview;
    }
}

void CLoadResDxfDlg::NumberParts()
{
    CSQLDataSetBase *data = DataSet();
    int next = data ? ResourceBankRecords::NextResourceNumber(*data, m_strClassCode) : 1;
    for (const auto &part : m_parts) {
        part->SetPartName(QStringLiteral("res") + Number(next));
        part->m_strClassCode = m_strClassCode;
        part->m_strFixNumber = Number(next);
        ++next;
    }
}

void CLoadResDxfDlg::RenumberNames(const QString &base)
{
    CSQLDataSetBase *data = DataSet();
    int next = data ? ResourceBankRecords::NextResourceNumber(*data, m_strClassCode) : 1;
    for (const auto &part : m_parts)
        part->SetPartName(base + Number(next++));
}

void CLoadResDxfDlg::ShowParts()
{
    const int position = m_pScrollBar->value();
    for (int place = 0; place < m_previews.size(); ++place) {
        m_previews[place]->SetPartDatas(Part(position + place));
        m_previews[place]->update();
    }
}

void CLoadResDxfDlg::SetScrollRange()
{
    const QSignalBlocker quiet(m_pScrollBar);
    m_pScrollBar->setRange(0, std::max(PartCount() - 1, 0));
    m_pScrollBar->setPageStep(PreviewCount);
    m_pScrollBar->setValue(0);
}

void CLoadResDxfDlg::OnScrollAction(int action)
{
    // A page moves by one part, as a line does.
    if (action == QAbstractSlider::SliderPageStepAdd)
        m_pScrollBar->setSliderPosition(std::min(m_pScrollBar->value() + 1, m_pScrollBar->maximum()));
    else if (action == QAbstractSlider::SliderPageStepSub)
        m_pScrollBar->setSliderPosition(std::max(m_pScrollBar->value() - 1, m_pScrollBar->minimum()));
}

void CLoadResDxfDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == CQoPartPreviewView::ItemPickedMessage)
        PickPart(int(wParam));
    CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

void CLoadResDxfDlg::PickPart(int place)
{
    const int index = place + m_pScrollBar->value();
    const CZqPartDatas *part = Part(index);
    if (!part)
        return;
    m_nSelection = index;
    const ZQRECT extent = part->GetDataExternalRect();
    m_pWidth->setText(QString::asprintf("%0.2f", std::fabs(extent.pt2.x - extent.pt1.x)));
    m_pHeight->setText(QString::asprintf("%0.2f", std::fabs(extent.pt2.y - extent.pt1.y)));
    m_pName->setText(part->GetPartName());
    m_pPrefix->setText(part->m_strClassCode);
    m_pNumber->setText(part->m_strFixNumber);
}

void CLoadResDxfDlg::OnNameTyped(const QString &text)
{
    CZqPartDatas *selected = Part(m_nSelection);
    if (!selected)
        return;
    selected->SetPartName(text);
    if (text.size() > NumberDigits)
        if (const QString base = text.left(text.size() - NumberDigits); !base.isEmpty())
            RenumberNames(base);
}

void CLoadResDxfDlg::OnNameLeft()
{
    if (CZqPartDatas *selected = Part(m_nSelection))
        selected->SetPartName(m_pName->text());
}

void CLoadResDxfDlg::OnNumberLeft()
{
    CSQLDataSetBase *data = DataSet();
    if (data && ResourceBankRecords::CodeExists(*data, m_pPrefix->text() + m_pNumber->text())) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("存在重复的资源编码"), MB_OK);
        m_pNumber->clear();
        m_pNumber->setFocus();
        return;
    }
    // The number is only checked: the part keeps the number it was given.
    if (const CZqPartDatas *selected = Part(m_nSelection))
        m_pNumber->setText(selected->m_strFixNumber);
}

bool CLoadResDxfDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_pName)
            OnNameLeft();
        else if (watched == m_pNumber && isVisible())
            OnNumberLeft();
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

QString CLoadResDxfDlg::SaveContainer(const CZqPartDatas &part) const
{
    CQoPartFile container(ContainerFolderTail);
    container.OpenContainer(part.GetPartName(), 1);
    container.AddPart(new CZqPartDatas(part));
    // A name that is no file of the folder writes nothing: the row then gets no file.
    return container.SaveContainer() ? container.ContainerPath() : QString();
}

void CLoadResDxfDlg::OnConfirm()
{
    CSQLDataSetBase *data = DataSet();
    if (!m_panes.ActiveDrawing() || !data) {
        // Without an active drawing nothing is stored.
        EndDialog(ResultCancelled);
        return;
    }
    for (const auto &part : m_parts) {
        const QString file = SaveContainer(*part);
        data->DaoAddResBank(AfxGuidToString(), m_strClassKey, part->m_strClassCode + part->m_strFixNumber,
                            part->GetPartName(), file, ResourceBankRecords::BranchCode());
    }
    EndDialog(ResultStored);
}
