/*
 * Scrolls, zooms and fits the view for key, wheel and rubber-band input by changing its window and
 * viewport mapping. A zoom sets the viewport extent first and an origin second, because the
 * placement steps convert through the current scale. A fit, or the start position of an empty
 * layer, stores the mapping it ends with, and KeepFit repeats it only while that mapping still
 * stands. Tip windows follow the new mapping, and a hold count joins the requests made during one
 * input into a single placement.
 */
#include "CZqViewRectTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"
#include "MaterialTipWindows.h"

#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

QSize Rounded(QSize size, double factor)
{
    return QSize(RoundHalfUp(size.width() * factor), RoundHalfUp(size.height() * factor));
}

} // namespace

int CZqViewRectTool::Attach(CQoBaseView *view)
{
    m_Rect.SetColor(0xFFFF);
    m_Rect.SetPenStyle(2);
    return CZqToolObject::Attach(view);
}

void CZqViewRectTool::Draw(QPainter *painter)
{
    if (IsCurrent() && painter)
        m_Rect.Draw(painter, 1.0, ZQRECT{});
}

void CZqViewRectTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // The hold lasts for the whole key stroke, so the request made inside ZoomToFit is put off and
    // the tips are placed once, after the refresh.
    TipPlacement placement(*this);
    switch (static_cast<int>(key)) {
    case VK_LEFT:
        ScrollBy(30, 1);
        break;
    case VK_RIGHT:
        ScrollBy(30, 2);
        break;
    case VK_UP:
        ScrollBy(30, 3);
        break;
    case VK_DOWN:
        ScrollBy(30, 4);
        break;
    case 'B':
        SwapPreviousView();
        break;
    case 'V':
        ZoomToFit();
        break;
    default:
        break;
    }
    Refresh();
    placement.Release();
}

void CZqViewRectTool::OnMouseWheel(unsigned flags, short delta, const CZqPoint &pt)
{
    TipPlacement placement(*this);
    // Ctrl is tested before Shift, so both together scroll vertically.
    if (flags & MK_CONTROL) {
        ScrollBy(30, delta > 0 ? 3 : 4);
    } else if (flags & MK_SHIFT) {
        ScrollBy(30, delta > 0 ? 1 : 2);
    } else if (delta > 0) {
        ZoomInAt(pt);
    } else {
        ZoomOutAt(pt);
    }
    placement.Release();
}

CZqViewRectTool::TipPlacement::TipPlacement(CZqViewRectTool &tool) : m_tool(tool)
{
    ++m_tool.m_nTipHold;
}

CZqViewRectTool::TipPlacement::~TipPlacement()
{
    // Leaving the scope without Release drops the hold but places no tips.
    if (m_bHeld)
        --m_tool.m_nTipHold;
}

void CZqViewRectTool::TipPlacement::Release()
{
    if (!m_bHeld)
        return;
    m_bHeld = false;
    // The hold must drop before the request, or PlaceTips would return at once. With two nested
    // holds the inner Release takes the count from 2 to 1 and places nothing; the outer one
    // reaches 0 and places the tips.
    --m_tool.m_nTipHold;
    m_tool.PlaceTips();
}

void CZqViewRectTool::PlaceTips()
{
    if (m_nTipHold > 0)
        return;
    ++m_nTipPlacements;
    PlaceMaterialTipWindows(m_pLayer, m_pView, this);
}

// The step moves the viewport origin, so it is in device pixels at any zoom. It also makes the
// mapping differ from the kept fit, and KeepFit then leaves the view alone.
void CZqViewRectTool::ScrollBy(int amount, int direction)
{
    if (!m_pView)
        return;
    QPoint origin = m_pView->GetViewportOrg();
    switch (direction) {
    case 1:
        origin.rx() -= amount;
        break;
    case 2:
        origin.rx() += amount;
        break;
    case 3:
        origin.ry() -= amount;
        break;
    case 4:
        origin.ry() += amount;
        break;
    default:
        return;
    }
    m_pView->SetViewportOrg(origin.x(), origin.y());
    Refresh();
}

void CZqViewRectTool::SwapPreviousView()
{
    if (!m_pView)
        return;
    m_pView->SwapViewMapping();
    m_pView->ShowZoomInBox();
}

int CZqViewRectTool::ZoomToRect(const CZqPoint &a, const CZqPoint &b)
{
    // A zoom to a window is a zoom of its own, no fit.
    m_bFitted = 0;
    if (!m_pView || a.IsInfPt() || b.IsInfPt())
        return 0;
    const CZqPoint lo(std::min(a.x, b.x), std::min(a.y, b.y), 0.0);
    const CZqPoint hi(std::max(a.x, b.x), std::max(a.y, b.y), 0.0);
    // The scale comes before the centring, which measures the client area at the current scale. If
    // it fails, the mapping stays as it was.
    if (!FitScale(lo, hi, m_pView->size()))
        return 0;
    CenterOnMidpoint(lo, hi);
    return 1;
}

void CZqViewRectTool::CenterOnMidpoint(const CZqPoint &lo, const CZqPoint &hi)
{
    CenterOnPoint(CZqPoint((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0.0));
}

void CZqViewRectTool::CenterAt(int x, int y)
{
    if (!m_pView)
        return;
    const QSize w = m_pView->GetWindowExt();
    const QSize v = m_pView->GetViewportExt();
    if (v.width() == 0 || v.height() == 0)
        return;
    const double sx = double(w.width()) / v.width();
    const double sy = double(w.height()) / v.height();
    const int cw = m_pView->width(), ch = m_pView->height();
    const QSizeF client = ClientLayerSize();
    const int halfW = static_cast<int>(client.width()) / 2;
    const int halfH = static_cast<int>(client.height()) / 2;
    int ox = x - halfW, oy = y - halfH;
    if (v.width() < cw) {
        // An extent narrower than the client is centred and x is ignored. With window width 1000,
        // viewport width 500 and client width 800, sx is 2 and ox is (500 - 800) * 2 / 2 = -300, a
        // margin of 150 pixels.
        ox = static_cast<int>((v.width() - cw) * sx / 2);
        // Narrower but not lower: y follows the point, as in the general case.
        if (v.height() < ch)
            oy = static_cast<int>((v.height() - ch) * sy / 2);
    }
    m_pView->SetWindowOrg(ox, oy);
}

void CZqViewRectTool::StartRect(unsigned, const CZqPoint &pt)
{
    m_Rect.SetStartPt(pt);
    m_Rect.SetEndPt(pt);
}

void CZqViewRectTool::DragRect(unsigned flags, const CZqPoint &pt)
{
    if (!(flags & MK_LBUTTON))
        return;
    m_Rect.SetEndPt(pt);
    Refresh();
}

void CZqViewRectTool::FinishRect(unsigned, const CZqPoint &pt)
{
    m_Rect.SetEndPt(pt);
    const CZqPoint start = m_Rect.GetStartPt(), end = m_Rect.GetEndPt();
    // StartRect puts both corners on one point, so a press without a drag arrives here as a click
    // and zooms by the set direction. A real drag needs both sides to round to more than 1: one of
    // 40 by 1.2 changes nothing.
    if (start.x == end.x && start.y == end.y && start.z == end.z) {
        if (m_nZoomDirection)
            ZoomInAt(pt);
        else
            ZoomOutAt(pt);
    } else if (RoundHalfUp(std::abs(end.x - start.x)) > 1 && RoundHalfUp(std::abs(end.y - start.y)) > 1 &&
               m_pView) {
        m_workWindowExt = m_pView->GetWindowExt();
        ZoomToRect(start, end);
    }
    m_Rect.SetStartPt(CZqPoint());
    m_Rect.SetEndPt(CZqPoint());
    Refresh();
}

void CZqViewRectTool::ZoomAtPoint(double factorX, double factorY, const CZqPoint &pt, int mode)
{
    m_dZoomX = factorX;
    m_dZoomY = factorY;
    m_bFitted = 0;
    if (!m_pView)
        return;
    const double minimum = m_bPageFrameShown ? 1.0 : 0.01;
    const double maximum = 100.0;
    CZqPoint before = pt;
    m_pView->LayerToDevice(before);
    const double f = std::min(factorX, factorY);
    const QSize w = m_pView->GetWindowExt();
    const QSize previous = m_pView->GetViewportExt();
    const QPoint origin = m_pView->GetViewportOrg();
    m_prevWindowExt = m_workWindowExt;
    m_prevViewportExt = m_workViewportExt;
    m_workWindowExt = w;
    m_workViewportExt = previous;
    // Mode 0 applies the factor to the window extent, giving an absolute scale; other modes apply
    // it to the current viewport extent.
    QSize v = Rounded(mode == 0 ? w : previous, f);
    if (v.width() == previous.width() && f != 1.0)
        v += QSize(1, 1);
    if (v.height() == previous.height() && f != 1.0)
        v += QSize(1, 1);
    // The limits are ratios to the window extent. With the page frame shown, a window of 1000 and
    // a viewport going from 1500 to 750 ends at 1000.
    if (v.width() > maximum * w.width() || v.height() > maximum * w.height())
        v = Rounded(w, maximum);
    else if (v.width() <= minimum * w.width() || v.height() <= minimum * w.height())
        v = Rounded(w, minimum);
    const int side = std::max(v.width(), v.height());
    m_pView->SetViewportExt(side, side);
    m_pView->ShowZoomInBox();
    // Both positions are taken with the same viewport origin, so their difference is the shift
    // caused by scaling. If pt goes from x 300 to 340, the origin moves by -40 and pt keeps its
    // place on screen.
    CZqPoint after = pt;
    m_pView->LayerToDevice(after);
    // Rounded to the nearest pixel either way: adding 0.5 and cutting toward zero would move
    // the point by up to one and a half pixels whenever the shift is negative.
    m_pView->SetViewportOrg(origin.x() + static_cast<int>(std::lround(before.x - after.x)),
                            origin.y() + static_cast<int>(std::lround(before.y - after.y)));
    PlaceTips();
}

// Subtracting the two converted corners cancels the origins and leaves only the scale, so the
// result holds until an extent or the view's size changes.
QSizeF CZqViewRectTool::ClientLayerSize() const
{
    CZqPoint topLeft(0.0, 0.0, 0.0);
    CZqPoint bottomRight(m_pView->width(), m_pView->height(), 0.0);
    m_pView->DeviceToLayer(topLeft);
    m_pView->DeviceToLayer(bottomRight);
    return QSizeF(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

bool CZqViewRectTool::FitScale(const CZqPoint &lo, const CZqPoint &hi, QSize area)
{
    if (lo.IsInfPt() || hi.IsInfPt())
        return false;
    if (std::abs(hi.x - lo.x) <= 0.1 && std::abs(hi.y - lo.y) <= 0.1 && std::abs(hi.z - lo.z) <= 0.1)
        return false;
    const double width = area.width() - 2 * kMargin;
    const double height = area.height() - 2 * kMargin;
    if (area.width() <= 0 || area.height() <= 0 || width <= 0.0 || height <= 0.0)
        return false;
    // s is layer units per pixel, and the larger ratio wins so that both sides fit. A box of 2000
    // by 500 in 1000 by 500 free pixels gives max(2, 1) = 2, and a window width of 1000 gets a
    // viewport width of 500.
    const double s = std::max(std::abs(hi.x - lo.x) / width, std::abs(hi.y - lo.y) / height);
    // Also catches a box that differs only in z, where s is 0, before the division.
    if (s < 1e-16 || s > 1000.0)
        return false;
    const QSize w = m_pView->GetWindowExt();
    m_pView->SetViewportExt(static_cast<int>(w.width() / s), static_cast<int>(w.height() / s));
    m_pView->ShowZoomInBox();
    return true;
}

QRect CZqViewRectTool::FreeFitArea(QSize view, const QRect &covered, QSizeF drawing)
{
    const QRect whole(QPoint(0, 0), view);
    const QRect hidden = covered.intersected(whole);
    if (hidden.isEmpty())
        return whole;
    // The strips left, right, above and below the cover span the full height or width. QRect
    // corners are inclusive, hence the steps of 1. If x 0 to 199 of a 1000 by 600 view is covered
    // from top to bottom, only the right strip, x 200 to 999, is not empty.
    const QRect strips[] = {
        QRect(whole.topLeft(), QPoint(hidden.left() - 1, whole.bottom())),
        QRect(QPoint(hidden.right() + 1, whole.top()), whole.bottomRight()),
        QRect(whole.topLeft(), QPoint(whole.right(), hidden.top() - 1)),
        QRect(QPoint(whole.left(), hidden.bottom() + 1), whole.bottomRight()),
    };
    // The scale a drawing gets in a strip: the smaller ratio of free room to its size.
    const auto scaleIn = [&drawing](const QRect &strip) {
        const double w = strip.width() - 2 * kMargin, h = strip.height() - 2 * kMargin;
        if (strip.isEmpty() || w <= 0.0 || h <= 0.0)
            return 0.0;
        // A side without a size counts with the free room itself, so an empty drawing gets the
        // strip whose shorter side is longest.
        return std::min(drawing.width() > 0.0 ? w / drawing.width() : w,
                        drawing.height() > 0.0 ? h / drawing.height() : h);
    };
    QRect best = whole;
    double bestScale = 0.0;
    for (const QRect &strip : strips) {
        const double scale = scaleIn(strip);
        // On a tie the earlier strip stays; if no strip has room, the whole view is returned.
        if (scale > bestScale) {
            best = strip;
            bestScale = scale;
        }
    }
    return best;
}

void CZqViewRectTool::ZoomToFit()
{
    m_bFitted = 1;
    if (!m_pView || !m_pLayer)
        return;
    m_keptFit.reset();
    m_bKeptStart = false;
    const CZqPoint lo = m_pLayer->GetMinPt(), hi = m_pLayer->GetMaxPt();
    if (lo.IsInfPt() || hi.IsInfPt())
        return;
    const QSizeF drawing(std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
    const QRect area = FreeFitArea(m_pView->size(), Host().CoveredArea(*m_pView), drawing);
    if (!FitScale(lo, hi, area.size())) {
        // A view not laid out yet has no room: the next size fits.
        m_keptFit = CurrentMapping();
        return;
    }
    // PlaceAt sets only the window origin, so the viewport origin must be 0 for the centre to land
    // on the wanted pixel.
    m_pView->SetViewportOrg(0, 0);
    PlaceAt(CZqPoint((lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, 0.0), QRectF(area).center());
    m_keptFit = CurrentMapping();
    m_pView->InvalidateRect(false);
    PlaceTips();
}

// Acts only while the layer has no extent, and puts the layer's origin at the free area's top left
// corner without touching the scale. m_bKeptStart makes KeepFit repeat this instead of a fit.
void CZqViewRectTool::StartClearOfCover()
{
    m_keptFit.reset();
    m_bKeptStart = false;
    if (!m_pView || !m_pLayer || !m_pLayer->GetMinPt().IsInfPt())
        return;
    const QRect area = FreeFitArea(m_pView->size(), Host().CoveredArea(*m_pView), QSizeF());
    m_pView->SetViewportOrg(0, 0);
    PlaceAt(CZqPoint(0.0, 0.0, 0.0), area.topLeft());
    m_keptFit = CurrentMapping();
    m_bKeptStart = true;
    m_pView->InvalidateRect(false);
}

bool CZqViewRectTool::KeepFit()
{
    // All four mapping values must still match; a single scroll or zoom that changes one of them
    // ends the keeping.
    if (!m_pView || !m_keptFit || *m_keptFit != CurrentMapping())
        return false;
    if (m_bKeptStart)
        StartClearOfCover();
    else
        ZoomToFit();
    return true;
}

CZqViewRectTool::FittedMapping CZqViewRectTool::CurrentMapping() const
{
    return {m_pView->GetWindowExt(), m_pView->GetViewportExt(), m_pView->GetWindowOrg(),
            m_pView->GetViewportOrg()};
}

void CZqViewRectTool::PlaceAt(const CZqPoint &pt, QPointF device)
{
    CZqPoint origin(0.0, 0.0, 0.0);
    CZqPoint target(device.x(), device.y(), 0.0);
    m_pView->DeviceToLayer(origin);
    m_pView->DeviceToLayer(target);
    // The difference of the two conversions is the distance from the view's corner in layer units.
    // At 2 units per pixel, device x 400 is 800 units in, so a pt.x of 1000 gives window origin
    // 200.
    m_pView->SetWindowOrg(static_cast<int>(pt.x - (target.x - origin.x)),
                          static_cast<int>(pt.y - (target.y - origin.y)));
}

void CZqViewRectTool::CenterOnPoint(const CZqPoint &pt)
{
    if (!m_pView)
        return;
    const QSizeF client = ClientLayerSize();
    m_pView->SetWindowOrg(static_cast<int>(pt.x - client.width() / 2),
                          static_cast<int>(pt.y - client.height() / 2));
    m_pView->SetViewportOrg(0, 0);
}
