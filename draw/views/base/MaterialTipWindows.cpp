/*
 * Shows, hides and moves the balloon windows attached to a layer's material tips. Both entry
 * points walk the tips through one helper, which accepts a null layer and passes over tips without
 * a balloon window.
 */
#include "MaterialTipWindows.h"

#include "CQoBaseView.h"

#include "draw/dialogs/controls/CBalloonMsgWnd.h"
#include "kernel/CZqLayer.h"

#include <algorithm>
#include <climits>

namespace {

// A device coordinate cut toward zero, kept within the int range (a tip without an anchor is
// far off every screen).
int TruncToInt(double value)
{
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined.
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

template <class Action> void ForEachTipWindow(CZqLayer *layer, Action action)
{
    if (!layer)
        return;
    // The cast yields null for a missing window or one of another class, and such a tip is
    // skipped.
    for (MaterialTip &tip : layer->GetMaterialTips())
        if (auto *window = qobject_cast<CBalloonMsgWnd *>(tip.window.data()))
            action(tip, *window);
}

} // namespace

void UpdateMaterialTipWindows(CZqLayer *first, CZqLayer *second)
{
    // Hiding comes first, so a layer passed as both arguments still ends with its tips shown when
    // its display is on.
    ForEachTipWindow(first, [](MaterialTip &, CBalloonMsgWnd &window) { window.Hide(); });
    if (!second)
        return;
    const bool shown = second->GetShowMatTips() != 0;
    ForEachTipWindow(second, [shown](MaterialTip &, CBalloonMsgWnd &window) {
        if (shown)
            window.Show();
        else
            window.Hide();
    });
}

void PlaceMaterialTipWindows(CZqLayer *layer, CQoBaseView *view, CZqToolObject *)
{
    if (!view)
        return;
    QRect visible = view->rect();
    visible.setTop(visible.top() - 100);
    visible.setLeft(visible.left() - 150);
    const bool shown = layer && layer->GetShowMatTips() != 0;
    ForEachTipWindow(layer, [&](MaterialTip &tip, CBalloonMsgWnd &window) {
        CZqPoint device = tip.point;
        view->LayerToDevice(device);
        const QPoint screen = view->mapToGlobal(QPoint(TruncToInt(device.x), TruncToInt(device.y)));
        if (tip.point.IsInfPt() || screen.y() < visible.top() || screen.y() > visible.bottom()) {
            window.Hide();
        } else if (screen.x() >= visible.left() && screen.x() <= visible.right() && shown) {
            window.Show();
            window.TrackTo(screen.x(), screen.y());
        } else {
            window.Hide();
        }
    });
    // Reached with a null layer too, when no tip was visited.
    view->setFocus();
}
