#include "CChildFrame.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawingArea.h"
#include "DrawingProgramIcon.h"
#include "GlobalHelpers.h"

#include "kernel/CZqBase.h"
#include "platform/ScreenPlaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>

namespace {

// Sees every message of the application before its receiver, as the frame's message
// pre-translation did.
class ChildMessageFilter : public QObject
{
public:
    explicit ChildMessageFilter(CChildFrame &frame) : QObject(&frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_frame.Swallows(watched, event); }

private:
    CChildFrame &m_frame;
};

bool IsWithin(const QObject *object, const QObject *ancestor)
{
    for (const QObject *current = object; current; current = current->parent()) {
        if (current == ancestor)
            return true;
    }
    return false;
}

} // namespace

CChildFrame::CChildFrame(CSketchloomDoc &document, QWidget *parent)
    : QMdiSubWindow(parent), m_document(document), m_filter(new ChildMessageFilter(*this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowSystemMenuHint);
    setSystemMenu(nullptr);
    setWindowIcon(DrawingProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(CSketchloomDoc::DocumentProperty, QVariant::fromValue<QObject *>(&document));
    qApp->installEventFilter(m_filter);
    // Where the demo tour finds an open drawing: its frame, named drawing/<title>.
    ScreenPlaces::instance().add(this, [this] {
        ScreenPlaces::Places places;
        if (isVisible())
            places << std::pair{QStringLiteral("drawing/") + windowTitle(),
                                QRect(mapToGlobal(QPoint()), size())};
        return places;
    });
}

CChildFrame::~CChildFrame()
{
    qApp->removeEventFilter(m_filter);
    // The view and its tools go while the document, an earlier child of the window, still
    // stands: a tool closed while running ends as Esc does, on the drawing's layer.
    delete widget();
}

void CChildFrame::ActivateFrame()
{
    if (CSketchloomDoc *active = AfxGetActiveDoc()) {
        CZqBase::m_crDaoJMX = active->Layer().GetMarkLineColor();
        theApp.m_settings.JMColorSet = CZqBase::m_crDaoJMX;
    }
    if (DrawingArea *drawings = DrawingArea::Holding(this))
        drawings->setActiveSubWindow(this);
    else if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    showMaximized();
}

bool CChildFrame::Swallows(const QObject *receiver, const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool tabbing = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                             (key->modifiers() & Qt::ControlModifier);
        return tabbing && IsWithin(receiver, window());
    }
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton &&
               IsWithin(receiver, this);
    default:
        return false;
    }
}

void CChildFrame::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMaximized() && isVisible())
        showMaximized();
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (!m_document.SaveModified()) {
        event->ignore();
        return;
    }
    m_document.OnCloseDocument();
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->ForgetDocument(&m_document);
    QMdiSubWindow::closeEvent(event);
}
