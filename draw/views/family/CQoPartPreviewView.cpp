#include "CQoPartPreviewView.h"

#include "AccessoryPartPanel.h"
#include "CQoViewHost.h"
#include "ElementRoomPanel.h"
#include "FastenerPartDialog.h"
#include "FastenerPartPanel.h"

#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/resources/PreviewPickTarget.h"
#include "kernel/CZqPartDatas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

CQoPartPreviewView *&ActivePreview()
{
    static CQoPartPreviewView *active = nullptr;
    return active;
}

PreviewPickTarget *StyleTemplateStrip(const CQoViewHost &host)
{
    return dynamic_cast<PreviewPickTarget *>(host.MainFramePanel(QStringLiteral("CDaoMoBangDlg")));
}

} // namespace

CQoPartPreviewView::CQoPartPreviewView(CQoViewHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CQoPartPreviewView::~CQoPartPreviewView()
{
    if (ActivePreview() == this)
        ActivePreview() = nullptr;
}

void CQoPartPreviewView::SetPartDatas(CZqPartDatas *part)
{
    m_pPart = part;
}

CQoPartPreviewView *CQoPartPreviewView::GetActivePreview()
{
    return ActivePreview();
}

CQoPartPreviewView *CQoPartPreviewView::SetActivePreview(CQoPartPreviewView *preview)
{
    CQoPartPreviewView *previous = ActivePreview();
    ActivePreview() = preview;
    return previous;
}

void CQoPartPreviewView::Activate()
{
    if (CQoPartPreviewView *previous = SetActivePreview(this))
        previous->update();
    update();
}

QString CQoPartPreviewView::RuntimeClassName(const QWidget *window)
{
    if (!window)
        return QString();
    const QVariant runtimeClass = window->property("runtimeClass");
    return runtimeClass.isValid() ? runtimeClass.toString()
                                  : QString::fromLatin1(window->metaObject()->className());
}

QString CQoPartPreviewView::OwnerClass() const
{
    if (!m_host.HasMainWindow())
        return QString();
    return RuntimeClassName(parentWidget()).toUpper();
}

void CQoPartPreviewView::NotifyOwner(int sizeFlag)
{
    if (RuntimeClassName(parentWidget()).toUpper() != QLatin1String("CBCGPDIALOG"))
        return;
    if (auto *dialog = dynamic_cast<FastenerPartDialog *>(parentWidget())) {
        dialog->SetCurrentPart(m_pPart);
        dialog->ApplyPartSize(sizeFlag);
    }
}

void CQoPartPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_pPart) {
        painter.fillRect(rect(), QColor(100, 100, 100));
        return;
    }
    const bool active = IsActivePreview();
    painter.fillRect(rect(), active ? QColor(255, 0, 0) : QColor(50, 50, 50));
    // The rectangle between left + margin, top + margin and right - margin, bottom - margin:
    // outlined with the black pen on its inner edge and filled with the dark grey (active) or
    // grey stock brush.
    const int margin = static_cast<int>(m_dMargin);
    const QRect frame(margin, margin, width() - 2 * margin, height() - 2 * margin);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(active ? QColor(64, 64, 64) : QColor(128, 128, 128));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const ZQRECT target{
        ZQPOINT{double(frame.left()), double(frame.top()), 0.0},
        ZQPOINT{double(frame.left() + frame.width()), double(frame.top() + frame.height()), 0.0}};
    m_pPart->GetDatasBlock().DrawZoomAll(&painter, target);
}

bool CQoPartPreviewView::PassToFastenerPanel()
{
    if (OwnerClass() != QLatin1String("CZOKPEIJIANDLG"))
        return false;
    auto *panel = dynamic_cast<FastenerPartPanel *>(m_host.MainFramePanel(QStringLiteral("CZokPeiJianDlg")));
    if (panel && panel->ShowMode() == FastenerPartPanel::GraphicMode) {
        Activate();
        panel->LoadPartIntoTool(m_strGroupName, m_strPartName, QString());
    }
    return true;
}

void CQoPartPreviewView::PassToLibraryPanel()
{
    const QString owner = OwnerClass();
    if (owner == QLatin1String("CFUJIANDLG")) {
        if (auto *panel =
                dynamic_cast<AccessoryPartPanel *>(m_host.MainFramePanel(QStringLiteral("CFujianDlg")))) {
            panel->ActivatePartTool();
            panel->PickPart(m_nItemIndex);
        }
    } else if (owner == QLatin1String("CELEMENTROOMDLG")) {
        if (auto *panel =
                dynamic_cast<ElementRoomPanel *>(m_host.MainFramePanel(QStringLiteral("CElementRoomDlg")))) {
            panel->ActivatePartLoadTool();
            panel->PickPart(m_nItemIndex);
        }
    } else if (owner == QLatin1String("CDAOMOBANGDLG")) {
        if (PreviewPickTarget *panel = StyleTemplateStrip(m_host)) {
            panel->ActivatePartLoadTool();
            panel->OnLButtonDown(m_nItemIndex);
        }
    } else if (owner == QLatin1String("CLOADRESDXFDLG")) {
        SendControlNotify(this, ItemPickedMessage, m_nItemIndex, 0);
    } else if (owner == QLatin1String("CDBRESOURCEDLG")) {
        // The style-template panel's switch serves the resource panel too.
        if (PreviewPickTarget *templates = StyleTemplateStrip(m_host))
            templates->ActivatePartLoadTool();
        if (auto *panel =
                dynamic_cast<PreviewPickTarget *>(m_host.MainFramePanel(QStringLiteral("CDbResourceDlg"))))
            panel->OnLButtonDown(m_nItemIndex);
    }
}

void CQoPartPreviewView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (PassToFastenerPanel())
        return;
    if (!m_bDisplayOnly) {
        Activate();
        NotifyOwner(0);
    }
    if (event->button() == Qt::LeftButton)
        PassToLibraryPanel();
}

void CQoPartPreviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void CQoPartPreviewView::wheelEvent(QWheelEvent *event)
{
    if (RuntimeClassName(parentWidget()) == QLatin1String("CElementRoomDlg"))
        SendControlNotify(this, WheelMessage, static_cast<short>(event->angleDelta().y()), 0);
    event->accept();
}
