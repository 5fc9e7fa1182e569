/*
 * Shows a part with its name and size in a small dialog and, on confirmation, hands it to the
 * library panel of the main frame that fits the library kind. The constructor copies the part and
 * places the controls, OnInitDialog adds the preview and fills the fields, and OnConfirm passes
 * the part on under the name in the edit. The preview works on the dialog's own copy, so the two
 * have to live together. The library kind has to be set before each confirmation that reaches a
 * panel, because it falls back to the accessory kind afterwards.
 */
#include "CAddAttachmentDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/PlacedEdit.h"

#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/PartGroupReceiver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// The panel of the main frame that takes parts of the library kind; none for another kind.
PartGroupReceiver *ReceiverOf(CQoViewHost &host, int libraryKind)
{
    const char *panel = libraryKind == CAddAttachmentDlg::ElementRoomKind ? "CElementRoomDlg"
                        : libraryKind == CAddAttachmentDlg::FastenerKind  ? "CZokPeiJianDlg"
                        : libraryKind == CAddAttachmentDlg::AccessoryKind ? "CFujianDlg"
                                                                          : nullptr;
    // The cast gives null if the panel is missing or does not take parts, so the caller has a
    // single check for these cases and for an unknown kind.
    return panel ? dynamic_cast<PartGroupReceiver *>(host.MainFramePanel(QString::fromLatin1(panel)))
                 : nullptr;
}

} // namespace

CAddAttachmentDlg::CAddAttachmentDlg(CQoViewHost &host, QWidget *parent, const CZqPartDatas *part)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host),
      m_pPart(part ? std::make_unique<CZqPartDatas>(*part) : nullptr),
      m_pName(PlacedEdit(this, 1065, 50, 112, 90, false)),
      m_pWidth(PlacedEdit(this, 1063, 50, 130, 90, true)),
      m_pHeight(PlacedEdit(this, 1064, 50, 148, 90, true))
{
    setWindowTitle(QStringLiteral("增加附件"));
    setFixedSize(DialogUnitsX(150), DialogUnitsY(188));
    auto *frame = PlaceNumbered(new QFrame(this), 1152, 7, 7, 136, 98);
    frame->setFrameShape(QFrame::Box);
    PlaceNumbered(new QLabel(QStringLiteral("附件名称: "), this), 1030, 7, 114, 42, 10);
    PlaceNumbered(new QLabel(QStringLiteral("横向尺寸: "), this), 1031, 7, 132, 42, 10);
    PlaceNumbered(new QLabel(QStringLiteral("纵向尺寸: "), this), 1155, 7, 150, 42, 10);
    auto *confirm =
        PlaceNumbered(new QPushButton(QStringLiteral("确定"), this), ResultConfirmed, 50, 168, 50, 14);
    // Enter is meant to arrive in keyPressEvent and not to be taken by the button.
    confirm->setAutoDefault(false);
    connect(confirm, &QPushButton::clicked, this, &CAddAttachmentDlg::OnConfirm);
}

CAddAttachmentDlg::~CAddAttachmentDlg()
{
    // The active preview is kept outside the dialog, and the preview widget dies with its parent,
    // so the entry is cleared before it can dangle. The pointer is still null if OnInitDialog
    // never ran.
    if (m_pPreview && m_pPreview->IsActivePreview())
        CQoPartPreviewView::SetActivePreview(nullptr);
}

bool CAddAttachmentDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The numbered frame from the constructor only marks the place; the preview is laid over it
    // with the same geometry.
    const QWidget *frame = FindControl(this, 1152);
    m_pPreview = new CQoPartPreviewView(m_host, this);
    m_pPreview->m_bDisplayOnly = 1;
    SetControlId(m_pPreview, PreviewId);
    m_pPreview->setGeometry(frame->geometry());
    m_pPreview->SetPartDatas(m_pPart.get());
    m_pPreview->show();
    if (m_pPart) {
        const ZQRECT extent = m_pPart->GetDataExternalRect();
        // The absolute value keeps the size positive whichever corner comes first: x from 40 to 0
        // still gives "40.00".
        m_strWidth = QString::asprintf("%0.2f", std::fabs(extent.pt2.x - extent.pt1.x));
        m_strHeight = QString::asprintf("%0.2f", std::fabs(extent.pt2.y - extent.pt1.y));
        m_strName = m_pPart->GetPartName();
    } else {
        m_strWidth = m_strHeight = QStringLiteral("0.00");
        m_strName.clear();
    }
    m_pName->setText(m_strName);
    m_pWidth->setText(m_strWidth);
    m_pHeight->setText(m_strHeight);
    return true;
}

void CAddAttachmentDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc confirm, wherever they are pressed.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        OnConfirm();
        return;
    default:
        CBCGPBaseLanguageDlg::keyPressEvent(event);
    }
}

void CAddAttachmentDlg::OnConfirm()
{
    // Only the name is read back; whatever stands in the size fields does not change the part.
    m_strName = m_pName->text();
    if (!m_host.HasMainWindow()) {
        // Without the main frame no panel takes the part: nothing is stored.
        EndDialog(ResultCancel);
        return;
    }
    // The receiving panel decides on the name, an empty one included.
    if (PartGroupReceiver *receiver = ReceiverOf(m_host, m_nLibKind); receiver && m_pPart) {
        // The part has to be in the group before the group is saved. With no receiver or no part
        // both steps are skipped, and the dialog still closes as confirmed.
        receiver->AddPartToCurrentGroup(*m_pPart, m_strName);
        receiver->SaveCurrentGroup();
    }
    // Reset only after the receiver has been looked up by the old kind; the early return above
    // leaves the kind as it was.
    m_nLibKind = AccessoryKind;
    EndDialog(ResultConfirmed);
}
