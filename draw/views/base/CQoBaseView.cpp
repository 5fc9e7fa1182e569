// Construction, initial update, destruction, cursor, overlay and mapping of the base view.
#include "CQoBaseView.h"

#include "CQoRenderThread.h"
#include "CQoViewHost.h"
#include "ToolMakers.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

#include <QPainter>

namespace {

CZqPoint NoPoint(double z)
{
    CZqPoint p;
    p.z = z;
    return p;
}

} // namespace

// The document must not be null, as the body reaches the gesture state, length unit and tools
// through its host. Taking the layer, starting the render thread and attaching tools wait for
// OnInitialUpdate.
CQoBaseView::CQoBaseView(CQoViewDocument *document, QWidget *parent)
    : QWidget(parent), m_ptCursor(NoPoint(0.0)), m_SnapPoint(NoPoint(ZqConst::kNoPoint)),
      m_NearPoint(NoPoint(ZqConst::kNoPoint)), m_LayerMin(NoPoint(0.0)),
      m_LayerMax(-ZqConst::kNoPoint, -ZqConst::kNoPoint, 0.0), m_pDocument(document)
{
    // Qt then leaves the background alone, so painting has to cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // A new view ends any gesture in progress in the program.
    OpMode().current = -1;
    CZqMeasure::len.SetUnit(Host().LengthUnit());
    if (const ToolMakers *tools = Host().Tools())
        m_pZipSewTool = tools->Make(QLatin1String(kZipSewToolClass));
}

CQoViewHost &CQoBaseView::Host() const
{
    return m_pDocument->Host();
}

OpModeState &CQoBaseView::OpMode() const
{
    return Host().OpMode();
}

// The render thread works on this object, so it is stopped here, before the members are destroyed.
CQoBaseView::~CQoBaseView()
{
    OnDestroy();
}

void CQoBaseView::OnInitialUpdate()
{
    m_pLayer = m_pDocument ? m_pDocument->GetViewLayer() : nullptr;
    // The layer is set and an old stop request cleared before the thread starts, so that it finds
    // neither in a stale state.
    m_bStopRender = 0;
    StartRenderThread();
    SetupMarkRect();
    m_bPageFrame = m_pDocument ? m_pDocument->m_bPageFrame : 0;
    m_ViewRectTool.Attach(this);
    m_ViewRectTool.SetPageFrameShown(m_bPageFrame);
    m_AidLineTool.Attach(this);
    if (m_pZipSewTool)
        m_pZipSewTool->Attach(this);
    m_RegionFinder.Attach(this);
}

void CQoBaseView::OnDraw()
{
    // Both flags are raised before the refresh so that it already sees them.
    m_bDirty = 1;
    m_bForceRedraw = 1;
    RefreshView();
}

void CQoBaseView::OnDestroy()
{
    // The stop flag is set before the wake-up, so a thread woken from its wait finds it. The
    // thread object is released only after the wait, since destroying a running QThread aborts the
    // program. A second call finds no thread and does nothing more.
    m_bStopRender = 1;
    if (m_pRenderThread) {
        m_wake.set();
        m_pRenderThread->wait();
    }
    m_pRenderThread.reset();
}

// Repeated calls keep the existing thread, whether or not it is still running.
bool CQoBaseView::StartRenderThread()
{
    if (m_pRenderThread)
        return true;
    m_pRenderThread = std::make_unique<CQoRenderThread>(*this);
    m_pRenderThread->start();
    return true;
}

bool CQoBaseView::IsRenderThreadRunning() const
{
    return m_pRenderThread && m_pRenderThread->isRunning();
}

void CQoBaseView::SetupMarkRect()
{
    m_MarkRect.SetColor(255);
    m_MarkRect.SetPenStyle(2);
    m_MarkRect.SetPenWidth(1.0);
}

// The cursor is copied, so the caller's object need not outlive the call.
void CQoBaseView::SetViewCursor(const QCursor *cursor)
{
    if (cursor)
        m_viewCursor = *cursor;
    else
        m_viewCursor.reset();
    OnSetCursor();
}

bool CQoBaseView::OnSetCursor()
{
    if (!m_viewCursor)
        return false;
    setCursor(*m_viewCursor);
    return true;
}

void CQoBaseView::DrawToolOverlay(QPainter *painter)
{
    if (!painter || !painter->isActive())
        return;
    if (!m_SnapPoint.IsInfPt()) {
        m_SnapPoint.Draw(painter, 0.0);
        // Drawn a second time where that can change a pixel: an opaque mark drawn again over
        // itself without smoothing, in the plain composition, sets the same pixels once more.
        const bool sameAgain = !painter->testRenderHint(QPainter::Antialiasing) &&
                               painter->compositionMode() == QPainter::CompositionMode_SourceOver;
        // With smoothing, an opaque mark's half-covered edge pixel reaches 50 percent after one
        // pass and 75 percent after two, so the second pass shows. A mark of colour 255 is drawn
        // once in either case.
        if (m_SnapPoint.color != 255 && !sameAgain)
            m_SnapPoint.Draw(painter, 0.0);
    }
    if (!m_NearPoint.IsInfPt())
        m_NearPoint.Draw(painter, 4.0);
}

// Without a document an unchanged default mapping answers, so the getters need no null check of
// their own.
const CViewMapping &CQoBaseView::Mapping() const
{
    static const CViewMapping unmapped;
    return m_pDocument ? m_pDocument->GetViewMapping() : unmapped;
}

CViewMapping &CQoBaseView::Mapping()
{
    static CViewMapping unmapped;
    return m_pDocument ? m_pDocument->GetViewMapping() : unmapped;
}

QSize CQoBaseView::GetWindowExt() const
{
    return Mapping().GetWindowExt();
}

QSize CQoBaseView::GetViewportExt() const
{
    return Mapping().GetViewportExt();
}

QPoint CQoBaseView::GetWindowOrg() const
{
    return Mapping().GetWindowOrg();
}

QPoint CQoBaseView::GetViewportOrg() const
{
    return Mapping().GetViewportOrg();
}

void CQoBaseView::SetViewportOrg(int x, int y)
{
    Mapping().SetViewportOrg(x, y);
}

void CQoBaseView::SetWindowOrg(int x, int y)
{
    Mapping().SetWindowOrg(x, y);
}

void CQoBaseView::SetViewportExt(int cx, int cy)
{
    Mapping().SetViewportExt(cx, cy);
}

void CQoBaseView::SwapViewMapping()
{
    Mapping().Swap();
}

// Converts in place and keeps fractions; z is reset to 0 whatever it held.
void CQoBaseView::DeviceToLayer(CZqPoint &pt) const
{
    Mapping().DeviceToLayer(pt.x, pt.y);
    pt.z = 0.0;
}

void CQoBaseView::LayerToDevice(CZqPoint &pt) const
{
    Mapping().LayerToDevice(pt.x, pt.y);
    pt.z = 0.0;
}

void CQoBaseView::DeviceToLayerLength(double &length) const
{
    length = Mapping().DeviceToLayerLength(length);
}

void CQoBaseView::LayerToDeviceLength(double &length) const
{
    length = Mapping().LayerToDeviceLength(length);
}

// Maps in doubles and rounds only the result, so the point ends on whole layer units, unlike with
// DeviceToLayer.
void CQoBaseView::DeviceToLogical(QPoint &pt) const
{
    double x = pt.x(), y = pt.y();
    Mapping().DeviceToLayer(x, y);
    pt = QPoint(RoundHalfUp(x), RoundHalfUp(y));
}

CZqPoint CQoBaseView::MakeClickPoint(QPoint point)
{
    return CZqPoint(point.x(), point.y(), 0.0);
}
