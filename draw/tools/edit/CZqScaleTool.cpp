#include "CZqScaleTool.h"

#include "CQoViewHost.h"
#include "CZhiNengInPutDlg.h"
#include "CZqScaleView.h"
#include "KeyCodes.h"
#include "MoveGeometry.h"
#include "ReshapeGeometry.h"

#include "kernel/CQoGroup.h"
#include "kernel/CStorageFormat.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"
#include "libs/sqldb/AfxConvert.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FrameMargin = 5.0;
constexpr unsigned ScaleKeyShift = 16;
constexpr unsigned ScaleKeyEscape = 27;
const QString UnitFactor = QStringLiteral("1.0");

CZqPoint HandlePoint(const CZqRect &frame, int handle)
{
    const CZqPoint &s = frame.GetStartPt();
    const CZqPoint &e = frame.GetEndPt();
    if (s.IsInfPt() || e.IsInfPt())
        return CZqPoint();
    const double mx = s.x + (e.x - s.x) * 0.5;
    const double my = s.y + (e.y - s.y) * 0.5;
    const double xs[] = {s.x, mx, e.x, e.x, e.x, mx, s.x, s.x};
    const double ys[] = {s.y, s.y, s.y, my, e.y, e.y, e.y, my};
    return CZqPoint(xs[handle], ys[handle], 0.0);
}

// The width (or height) between lo and hi set to size about their centre, keeping its sense.
void SetSpanAboutCentre(double &lo, double &hi, double size)
{
    const double centre = (lo + hi) / 2.0;
    const double sense = hi >= lo ? 1.0 : -1.0;
    lo = centre - sense * size / 2.0;
    hi = centre + sense * size / 2.0;
}

Qt::CursorShape HandleCursor(int handle)
{
    switch (handle % 4) {
    case 0:
        return Qt::SizeFDiagCursor;
    case 1:
        return Qt::SizeVerCursor;
    case 2:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

} // namespace

CZqScaleTool::CZqScaleTool()
{
    m_selFrame.Clear();
    m_dragFrame.Clear();
    for (CZqRect &handle : m_handles)
        handle.Clear();
}

CZqScaleTool::~CZqScaleTool()
{
    if (m_bStretchHeld && m_pLayer) {
        EndHeldStretch();
        m_pLayer->DaoSaveTempFile();
    }
    // A tool that never had a view never set the flag.
    if (m_pView)
        Host().SetStretchInputFlag(0);
}

int CZqScaleTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    m_selFrame.SetColor(0xFF0080);
    m_selFrame.SetPenWidth(1.0);
    m_dragFrame.SetColor(0xA000A0);
    m_dragFrame.SetPenStyle(2);
    m_dragFrame.SetPenWidth(1.0);
    for (CZqRect &handle : m_handles) {
        handle.SetColor(0xFF8000);
        handle.SetPenWidth(2.0);
    }
    return 1;
}

void CZqScaleTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    if (m_dragFrame.IsComplete())
        m_dragFrame.Draw(painter, 1.0, ZQRECT{});
    if (m_selFrame.IsComplete())
        m_selFrame.Draw(painter, 1.0, ZQRECT{});
    for (CZqRect &handle : m_handles)
        if (handle.IsComplete())
            handle.Draw(painter, 1.0, ZQRECT{});
}

void CZqScaleTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == ScaleKeyShift) {
        m_bKeepAspect = m_bKeepAspect ? 0 : 1;
    } else if (key == ScaleKeyEscape && m_pLayer) {
        m_pLayer->OnClsState(0);
        Refresh();
    }
}

int CZqScaleTool::GrabHandle(CZqPoint point)
{
    for (int i = 0; i < kHandleCount; ++i) {
        if (m_handles[i].IsComplete() && m_handles[i].IsPtInRect(point)) {
            m_nHandleDragged[i] = 1;
            return 1;
        }
    }
    return 0;
}

void CZqScaleTool::HandleMouseMove(unsigned flags, CZqPoint point)
{
    if (!(flags & MK_LBUTTON)) {
        ShowHandleCursor(point);
        return;
    }
    if (flags != MK_LBUTTON)
        return;
    const int handle =
        static_cast<int>(std::find(m_nHandleDragged, m_nHandleDragged + kHandleCount, 1) - m_nHandleDragged);
    if (handle < kHandleCount) {
        DragHandle(handle, point);
        if (m_bKeepAspect)
            KeepAspect(handle);
        PlaceHandles();
    }
    Refresh();
    if (handle == kHandleCount)
        return;
    if (SizeMode() == 1) {
        ShowFrameInBar();
    } else {
        const double w = m_selFrame.GetWidth();
        const double h = m_selFrame.GetHeight();
        ShowInBar(AfxDToStr(w > 0.0 ? m_dragFrame.GetWidth() / w : 1.0),
                  AfxDToStr(h > 0.0 ? m_dragFrame.GetHeight() / h : 1.0));
    }
    Host().SetStretchInputFlag(1);
}

void CZqScaleTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (AnyHandleDragged() || !m_elements.isEmpty()) {
        ApplyStretch();
        ClearHandleFlags();
        if (m_pLayer && !m_pLayer->IsSnapshotCurrent())
            HoldStretch();
    }
    Refresh();
}

void CZqScaleTool::HoldStretch()
{
    m_bStretchHeld = 1;
    m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
}

void CZqScaleTool::EndHeldStretch()
{
    if (!m_bStretchHeld)
        return;
    m_bStretchHeld = 0;
    m_pLayer->SetReDoState(0);
}

void CZqScaleTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    bool apply = false;
    // Taking the selection into the frame or letting it go changes no element: only a stretch
    // (typed now, or dragged and held) is a step.
    const bool held = m_bStretchHeld;
    if (!m_elements.isEmpty()) {
        if (SizeMode() == 1)
            apply = TypedSizesDiffer();
        else
            apply = !(GetInputText(1) == UnitFactor && GetInputText(2) == UnitFactor);
    }
    if (apply) {
        ApplyStretch();
        ClearHandleFlags();
    } else if (m_elements.isEmpty() && !m_pDragInfo->isEmpty()) {
        TakeSelection();
        ClearHandleFlags();
    } else {
        Release();
    }
    EndHeldStretch();
    if (apply || held)
        CommitEdit();
    Refresh();
    SetReference();
}

void CZqScaleTool::ApplyStretch()
{
    double sx = AfxAtoF(GetInputText(1));
    double sy = AfxAtoF(GetInputText(2));
    if (SizeMode() == 1) {
        const double w = m_selFrame.GetWidth() - 2 * FrameMargin;
        const double h = m_selFrame.GetHeight() - 2 * FrameMargin;
        sx = sy = 1.0;
        if (w != 0.0 && h != 0.0) {
            sx = GetInputValue(1) / w;
            sy = GetInputValue(2) / h;
        }
    }
    if (!(sx > 0.0) || !(sy > 0.0)) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        return;
    }
    StretchAll(sx, sy);
    const bool framed = FrameElements();
    SetReference();
    if (framed) {
        SetViewScaling(0);
        PlaceHandles();
    }
    ShowFrameInBar();
}

void CZqScaleTool::StretchAll(double sx, double sy)
{
    if (!m_pLayer || m_elements.isEmpty())
        return;
    const ZQRECT extent = m_CmdOpCp.GetExternalRect(m_elements);
    if (CZqPoint(extent.pt1).IsInfPt())
        return;
    const CZqPoint centre((extent.pt1.x + extent.pt2.x) / 2.0, (extent.pt1.y + extent.pt2.y) / 2.0, 0.0);
    m_stretched.clear();
    for (const QOELEMENTINFO &info : m_elements)
        if (info.kind != ZQ_KIND_GROUP)
            StretchElement(info, centre, sx, sy);
    StretchFills(centre, sx, sy);
    for (const QOELEMENTINFO &info : m_elements) {
        CQoGroup *group = info.kind == ZQ_KIND_GROUP ? GetGroup(info.id, info.kind, info.sub) : nullptr;
        if (!group)
            continue;
        for (const QOELEMENTINFO &member : group->GetGroupDatas())
            StretchElement(member, centre, sx, sy);
        for (const RefList *texts :
             {&group->GetSameCpInfo().GetInText(), &group->GetSameCpInfo().GetFbWText()})
            for (const QOELEMENTINFO &text : *texts)
                StretchElement(GetInfoBy3Val(text.id, ZQ_KIND_TEXT, text.sub), centre, sx, sy);
    }
    Refresh();
}

void CZqScaleTool::StretchElement(const QOELEMENTINFO &info, const CZqPoint &centre, double sx, double sy)
{
    const QPair<int, int> key(info.kind, info.id);
    if (m_stretched.contains(key))
        return;
    CZqBase *element = m_pLayer->GetElementByInfo(info);
    if (!element)
        return;
    m_stretched.insert(key);
    switch (info.kind) {
    case ZQ_KIND_CURVE:
        StretchCurve(*static_cast<CZqCurve *>(element), centre, sx, sy);
        break;
    case ZQ_KIND_CIRCLE: {
        auto *circle = static_cast<CZqCircle *>(element);
        circle->SetCenterpt(StretchPoint(circle->GetCenterPt(), centre, sx, sy));
        break;
    }
    case ZQ_KIND_TEXT:
        if (m_bKeepAspect)
            StretchText(*static_cast<CZqText *>(element), centre, sx, sy);
        break;
    case ZQ_KIND_PART:
        StretchPart(*static_cast<CZqPartDatas *>(element), centre, sx, sy, m_bKeepAspect);
        break;
    default:
        break;
    }
}

void CZqScaleTool::StretchFills(const CZqPoint &centre, double sx, double sy)
{
    const QSet<int> ids = ElementIds(m_elements);
    bool stretched = false;
    for (FillColorRegion &region : m_pLayer->GetFillRegionApt()) {
        if (!RegionRestsOn(region, ids))
            continue;
        for (CurveRecord &record : region.outlineRecords)
            StretchCurve(record.curve, centre, sx, sy);
        region.rendered.Reset();
        stretched = true;
    }
    if (stretched)
        m_pLayer->MarkRegionsChanged();
}

void CZqScaleTool::TakeSelection()
{
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        m_elements.Add(info);
    if (FrameElements()) {
        SetViewScaling(0);
        PlaceHandles();
    }
    ShowFrameInBar();
}

void CZqScaleTool::Release()
{
    m_elements.RemoveAll();
    m_selFrame.Clear();
    m_dragFrame.Clear();
    ClearHandleFlags();
    SetViewScaling(1);
    PlaceHandles();
    m_pLayer->OnClsState(0);
}

bool CZqScaleTool::FrameElements()
{
    const ZQRECT extent = m_CmdOpCp.GetExternalRect(m_elements);
    m_selFrame.Clear();
    m_dragFrame.Clear();
    if (CZqPoint(extent.pt1).IsInfPt() || CZqPoint(extent.pt2).IsInfPt())
        return false;
    const CZqPoint start(std::min(extent.pt1.x, extent.pt2.x) - FrameMargin,
                         std::min(extent.pt1.y, extent.pt2.y) - FrameMargin, 0.0);
    const CZqPoint end(std::max(extent.pt1.x, extent.pt2.x) + FrameMargin,
                       std::max(extent.pt1.y, extent.pt2.y) + FrameMargin, 0.0);
    for (CZqRect *frame : {&m_selFrame, &m_dragFrame}) {
        frame->SetStartPt(start);
        frame->SetEndPt(end);
    }
    return true;
}

void CZqScaleTool::PlaceHandles()
{
    const double half = PixelToLayerLength(4.0);
    for (int i = 0; i < kHandleCount; ++i) {
        const CZqPoint at = HandlePoint(m_dragFrame, i);
        m_handles[i].Clear();
        if (at.IsInfPt())
            continue;
        m_handles[i].SetStartPt(CZqPoint(at.x - half, at.y - half, 0.0));
        m_handles[i].SetEndPt(CZqPoint(at.x + half, at.y + half, 0.0));
    }
}

void CZqScaleTool::SetViewScaling(int scaling)
{
    if (auto *view = dynamic_cast<CZqScaleView *>(m_pView))
        view->SetScaling(scaling);
}

int CZqScaleTool::SizeMode() const
{
    const CZhiNengInPutDlg *bar = Host().InputBar();
    return bar && bar->m_nInputMode == 1 ? 1 : 0;
}

bool CZqScaleTool::TypedSizesDiffer()
{
    const double w = m_selFrame.GetWidth() - 2 * FrameMargin;
    const double h = m_selFrame.GetHeight() - 2 * FrameMargin;
    return std::fabs(std::trunc(w - GetInputValue(1))) > 0.1 ||
           std::fabs(std::trunc(h - GetInputValue(2))) > 0.1;
}

void CZqScaleTool::ShowFrameInBar()
{
    if (SizeMode() == 1)
        ShowInBar(SizeText(m_dragFrame.GetWidth() - 2 * FrameMargin),
                  SizeText(m_dragFrame.GetHeight() - 2 * FrameMargin));
    else
        ShowInBar(UnitFactor, UnitFactor);
}

void CZqScaleTool::ShowInBar(const QString &first, const QString &second)
{
    ToolInputFields *bar = Host().InputFields();
    if (bar)
        bar->ShowInputFields(first, second, bar->ReadInputFields().fields[3]);
}

QString CZqScaleTool::SizeText(double size) const
{
    const int unit = Host().LengthUnit();
    if (unit == CZqMeasure::Centimetre)
        return AfxDToStr(size / 10.0);
    return CZqMeasure::lenunit(unit, 0, size, 1);
}

void CZqScaleTool::DragHandle(int handle, const CZqPoint &m)
{
    CZqPoint s = m_dragFrame.GetStartPt();
    CZqPoint e = m_dragFrame.GetEndPt();
    if (s.IsInfPt() || e.IsInfPt())
        return;
    const CZqPoint s0 = s;
    const CZqPoint e0 = e;
    // Each moved side takes the mouse; the opposite side moves the other way.
    const bool left = handle == 0 || handle == 6 || handle == 7;
    const bool right = handle == 2 || handle == 3 || handle == 4;
    const bool top = handle == 0 || handle == 1 || handle == 2;
    const bool bottom = handle == 4 || handle == 5 || handle == 6;
    if (left) {
        s.x = m.x;
        e.x = e0.x - (m.x - s0.x);
    } else if (right) {
        e.x = m.x;
        s.x = s0.x - (m.x - e0.x);
    }
    if (top) {
        s.y = m.y;
        e.y = e0.y - (m.y - s0.y);
    } else if (bottom) {
        e.y = m.y;
        s.y = s0.y - (m.y - e0.y);
    }
    m_dragFrame.SetStartPt(s);
    m_dragFrame.SetEndPt(e);
}

void CZqScaleTool::KeepAspect(int handle)
{
    if (m_dRefWidth <= 0.0 || m_dRefHeight <= 0.0)
        return;
    CZqPoint s = m_dragFrame.GetStartPt();
    CZqPoint e = m_dragFrame.GetEndPt();
    const double w = std::fabs(e.x - s.x);
    const double h = std::fabs(e.y - s.y);
    if (handle % 2 == 0) {
        if (std::fabs(w / m_dRefWidth) - std::fabs(h / m_dRefHeight) < 0.01)
            return;
        SetSpanAboutCentre(s.x, e.x, h * m_dRefWidth / m_dRefHeight);
    } else if (handle == 1 || handle == 5) {
        SetSpanAboutCentre(s.x, e.x, std::fabs(h * m_dRefWidth / m_dRefHeight));
    } else {
        SetSpanAboutCentre(s.y, e.y, std::fabs(w * m_dRefHeight / m_dRefWidth));
    }
    m_dragFrame.SetStartPt(s);
    m_dragFrame.SetEndPt(e);
}

void CZqScaleTool::ShowHandleCursor(const CZqPoint &point)
{
    for (int i = 0; i < kHandleCount; ++i) {
        if (m_pView && m_handles[i].IsComplete() && m_handles[i].IsPtInRect(point)) {
            m_pView->setCursor(HandleCursor(i));
            return;
        }
    }
}

void CZqScaleTool::SetReference()
{
    m_dRefWidth = m_selFrame.GetWidth();
    m_dRefHeight = m_selFrame.GetHeight();
}

bool CZqScaleTool::AnyHandleDragged() const
{
    return std::find(m_nHandleDragged, m_nHandleDragged + kHandleCount, 1) != m_nHandleDragged + kHandleCount;
}

void CZqScaleTool::ClearHandleFlags()
{
    std::fill(m_nHandleDragged, m_nHandleDragged + kHandleCount, 0);
}

ToolEntry CZqScaleTool::PressEntry()
{
    return {.row = {32, "CZqScaleView", "整体拉伸", ToolRow::PenFailed, 11025},
            .currentCommand = 33146,
            .cells = {{.entry = 7,
                       .row = 7,
                       .column = 0,
                       .textId = 61875,
                       .label = "整体拉伸",
                       .pictures = {749, 748, 750, 747, 751},
                       .inputBar = 9,
                       .steps = PaletteEntry::StretchValues,
                       .commands = {32933, 33085, 33146}}},
            .names = {{33146, "整体拉伸", true}}};
}
