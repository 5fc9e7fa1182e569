/*
 * Changes the view's mapping, in which the ratio of viewport extent to window extent is the scale.
 * ZoomAtPoint sets a new viewport extent and then moves the origin so that the given point keeps
 * its place. ZoomToFit takes the scale from FitScale and centres afterwards; the order matters,
 * because CenterOnPoint measures the client area with the scale then in force.
 */
#include "CZqViewRectTool.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"

#include <cmath>

namespace {

QSize Rounded(QSize size, double factor)
{
    return QSize(RoundHalfUp(size.width() * factor), RoundHalfUp(size.height() * factor));
}

} // namespace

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
    // The working pair moves to the previous pair before it is overwritten; the other way round
    // the older values would be lost.
    m_prevWindowExt = m_workWindowExt;
    m_prevViewportExt = m_workViewportExt;
    m_workWindowExt = w;
    m_workViewportExt = previous;
    QSize v = Rounded(mode == 0 ? w : previous, f);
    // When rounding swallows the step, as 4 times 1.1 gives 4 again, one unit is added so that the
    // extent still changes.
    if (v.width() == previous.width() && f != 1.0)
        v += QSize(1, 1);
    if (v.height() == previous.height() && f != 1.0)
        v += QSize(1, 1);
    // For a window extent of 1000 the viewport extent is held between 10 and 100000, or from 1000
    // up while the page frame is shown.
    if (v.width() > maximum * w.width() || v.height() > maximum * w.height())
        v = Rounded(w, maximum);
    else if (v.width() <= minimum * w.width() || v.height() <= minimum * w.height())
        v = Rounded(w, minimum);
    // Both axes get the larger side.
    const int side = std::max(v.width(), v.height());
    m_pView->SetViewportExt(side, side);
    CZqPoint after = pt;
    m_pView->LayerToDevice(after);
    // The point is mapped again with the new extent and the old origin, and the difference is the
    // shift: 300 before and 340 after move the origin by -40.
    m_pView->SetViewportOrg(origin.x() + RoundHalfUp(before.x - after.x),
                            origin.y() + RoundHalfUp(before.y - after.y));
}

QSizeF CZqViewRectTool::ClientLayerSize() const
{
    // Taking the difference of two mapped corners cancels the origin, so only the scale counts.
    // Needs a view.
    CZqPoint topLeft(0.0, 0.0, 0.0);
    CZqPoint bottomRight(m_pView->width(), m_pView->height(), 0.0);
    m_pView->DeviceToLayer(topLeft);
    m_pView->DeviceToLayer(bottomRight);
    return QSizeF(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

bool CZqViewRectTool::FitScale(const CZqPoint &lo, const CZqPoint &hi)
{
    if (lo.IsInfPt() || hi.IsInfPt())
        return false;
    if (std::abs(hi.x - lo.x) <= 0.1 && std::abs(hi.y - lo.y) <= 0.1 && std::abs(hi.z - lo.z) <= 0.1)
        return false;
    const double width = m_pView->width() - 2 * kMargin;
    const double height = m_pView->height() - 2 * kMargin;
    if (m_pView->width() <= 0 || m_pView->height() <= 0 || width <= 0.0 || height <= 0.0)
        return false;
    // The tighter axis decides. A drawing of 3000 by 1000 in a view of 700 by 600 has 600 by 500
    // pixels free, giving 5 and 2, so s is 5 and a window extent of 1000 gets a viewport extent of
    // 200.
    const double s = std::max(std::abs(hi.x - lo.x) / width, std::abs(hi.y - lo.y) / height);
    if (s < 1e-16 || s > 1000.0)
        return false;
    const QSize w = m_pView->GetWindowExt();
    m_pView->SetViewportExt(static_cast<int>(w.width() / s), static_cast<int>(w.height() / s));
    return true;
}

void CZqViewRectTool::ZoomToFit()
{
    m_bFitted = 1;
    if (!m_pView || !m_pLayer)
        return;
    const CZqPoint lo = m_pLayer->GetMinPt(), hi = m_pLayer->GetMaxPt();
    if (!FitScale(lo, hi))
        return;
    CenterOnPoint(CZqPoint((lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, 0.0));
    m_pView->InvalidateRect(false);
}

void CZqViewRectTool::CenterOnPoint(const CZqPoint &pt)
{
    if (!m_pView)
        return;
    const QSizeF client = ClientLayerSize();
    // Half the client size is taken off the point to get the top left corner. The viewport origin
    // must then be 0, or an earlier shift would move the point off the middle.
    m_pView->SetWindowOrg(static_cast<int>(pt.x - client.width() / 2),
                          static_cast<int>(pt.y - client.height() / 2));
    m_pView->SetViewportOrg(0, 0);
}

void CZqViewRectTool::OnMouseWheel(unsigned, short, const CZqPoint &) {}
