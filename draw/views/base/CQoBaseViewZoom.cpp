// The ribbon's zoom commands on the view: the zoom combo box (typed percentages and the
// list), the zoom steps, the actual-size toggle, the zoom slider and the zoom pane.
#include "CQoBaseView.h"

#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxConvert.h"

#include <cmath>

namespace {

// Both are indices into the box's list: the table's rows take 0 to 9, with "100%" at 5, and
// ZoomBoxEntries appends "Auto" as 10. Adding or moving a row means changing these too.
constexpr int kAutoEntry = 10;
constexpr int kActualSizeEntry = 5;

struct ZoomEntry
{
    const char *text;
    double factor;
};

// The combo box's list; "10%" zooms by the single-precision 0.1 as the list always did.
const ZoomEntry kZoomEntries[] = {
    {"800%", 8.0}, {"600%", 6.0}, {"400%", 4.0}, {"300%", 3.0}, {"200%", 2.0},
    {"100%", 1.0}, {"75%", 0.75}, {"50%", 0.5},  {"25%", 0.25}, {"10%", static_cast<double>(0.1f)}};

} // namespace

QStringList CQoBaseView::ZoomBoxEntries()
{
    QStringList entries;
    for (const ZoomEntry &entry : kZoomEntries)
        entries << QString::fromLatin1(entry.text);
    return entries << QStringLiteral("Auto");
}

int CQoBaseView::ZoomPercentage() const
{
    // The shown size against the true one: a viewport 300 wide over a window 200 wide gives 150. A
    // width of 0 or less gives 100, which avoids the division.
    const QSize window = GetWindowExt();
    return window.width() > 0 ? int(std::lround(GetViewportExt().width() * 100.0 / window.width())) : 100;
}

void CQoBaseView::ShowZoomInBox()
{
    CQoViewHost &host = Host();
    // The box belongs to the active tool view, so another view leaves it alone; with no active
    // view, this one may write.
    const CQoBaseView *active = host.ActiveToolView();
    if (active && active != this)
        return;
    // A fit shows as the box's "Auto" entry, any other zoom as its percentage.
    host.SetZoomBoxText(m_ViewRectTool.IsFitted() ? ZoomBoxEntries().constLast()
                                                  : QString::number(ZoomPercentage()) + QStringLiteral("%"));
}

void CQoBaseView::ZoomAboutCentre(double factor)
{
    // The zoom keeps the middle of the layer's extent as its fixed point; without a layer, or with
    // an infinite corner, the origin serves.
    CZqPoint centre(0.0, 0.0, 0.0);
    if (m_pLayer) {
        const CZqPoint min = m_pLayer->GetMinPt(), max = m_pLayer->GetMaxPt();
        if (!min.IsInfPt() && !max.IsInfPt())
            centre = CZqPoint((min.x + max.x) * 0.5, (min.y + max.y) * 0.5, 0.0);
    }
    m_ViewRectTool.ZoomAtPoint(factor, factor, centre, 0);
}

void CQoBaseView::OnZoomCombo()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    const QString text = host.ZoomBoxText();
    // A bare number is a typed percentage: "150" zooms by 1.5 and the box then reads "150%". Text
    // with a percent sign is looked up in the list instead.
    if (!text.contains(QLatin1Char('%')) && text != QStringLiteral("Auto")) {
        const double factor = AfxAtoF(text) * 0.01;
        // Zero or a negative number changes neither the zoom nor the box; focus and redraw still
        // follow.
        if (factor > 0.0) {
            ZoomAboutCentre(factor);
            host.SetZoomBoxText(QString::number(AfxAtoI(text)) + QStringLiteral("%"));
        }
    } else if (text == QStringLiteral("Auto")) {
        m_ViewRectTool.ZoomToFit();
    } else {
        for (const ZoomEntry &entry : kZoomEntries)
            if (text == QLatin1String(entry.text))
                ZoomAboutCentre(entry.factor);
    }
    host.FocusActiveToolView();
    RefreshView();
}

void CQoBaseView::CloseTextInputAndApplyZoomBox()
{
    Host().CloseTextInputWindow();
    OnZoomCombo();
}

void CQoBaseView::OnZoomOutStep()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    // The list runs from large to small, so zooming out raises the index: 5 (100%) goes to 6
    // (75%), and 9 (10%) to "Auto", the last. The new zoom is then taken from the box's text.
    if (host.ZoomBoxIndex() < kAutoEntry)
        host.SetZoomBoxIndex(host.ZoomBoxIndex() + 1);
    CloseTextInputAndApplyZoomBox();
}

void CQoBaseView::OnZoomInStep()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    // At index 0 the step stops and 800% is applied again.
    if (host.ZoomBoxIndex() > 0)
        host.SetZoomBoxIndex(host.ZoomBoxIndex() - 1);
    CloseTextInputAndApplyZoomBox();
}

void CQoBaseView::ToggleActualSize()
{
    CQoViewHost &host = Host();
    host.SetZoomBoxIndex(host.ZoomBoxText() == QStringLiteral("100%") ? kAutoEntry : kActualSizeEntry);
    CloseTextInputAndApplyZoomBox();
}

void CQoBaseView::OnZoomSlider()
{
    CQoViewHost &host = Host();
    const int p = host.ZoomSliderPos();
    // Up to 100 a position is the percentage itself; above it each position adds 10, so 101 gives
    // 110 and 150 gives 600. The formulas meet at 100, and a step is 10 percent on either side.
    host.SetZoomSliderStep(p <= 100 ? 10 : 1);
    const int percentage = p <= 100 ? p : p * 10 - 900;
    host.SetZoomPaneText(QString::asprintf("%d%%", percentage));
    if (!host.HasMainWindow())
        return;
    // Position 0 means fit, so "Auto" replaces the "0%" written to the pane above.
    if (percentage != 0) {
        ZoomAboutCentre(percentage * 0.01);
        RefreshView();
    } else {
        m_ViewRectTool.ZoomToFit();
        RefreshView();
        host.SetZoomPaneText(QStringLiteral("Auto"));
    }
}

void CQoBaseView::OnZoomPane()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    // The pane toggles: position 100 switches to fit at position 0, and any other position returns
    // to 100%.
    if (host.ZoomSliderPos() == 100) {
        host.SetZoomPaneText(QStringLiteral("Auto"));
        host.SetZoomSliderPos(0);
        m_ViewRectTool.ZoomToFit();
    } else {
        host.SetZoomPaneText(QStringLiteral("100%"));
        host.SetZoomSliderPos(100);
        ZoomAboutCentre(1.0);
    }
    RefreshView();
    host.CloseTextInputWindow();
}
