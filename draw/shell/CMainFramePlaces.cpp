#include "CMainFrame.h"

#include "GlobalHelpers.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/CZhiNengInPutDlg.h"
#include "draw/views/base/CQoBaseView.h"
#include "kernel/CZqPoint.h"
#include "platform/ScreenPlaces.h"

#include <cmath>

namespace {

// The edits of the quick-input bar's fields 0 to 3.
constexpr int InputFieldIds[] = {1018, 1014, 1015, 1016};

// A one-pixel place at the screen point of a layer point of the view.
QRect ScreenPointOf(const CQoBaseView &view, double x, double y)
{
    CZqPoint point(x, y, 0.0);
    view.LayerToDevice(point);
    const QPoint device(int(std::lround(point.x)), int(std::lround(point.y)));
    return QRect(view.mapToGlobal(device), QSize(1, 1));
}

} // namespace

void CMainFrame::ReportScreenPlaces()
{
    ScreenPlaces &places = ScreenPlaces::instance();
    if (!places.enabled())
        return;
    places.add(this, [this] {
        ScreenPlaces::Places found;
        if (m_inputBar && m_inputBar->isVisible()) {
            for (int index = 0; index < int(std::size(InputFieldIds)); ++index) {
                const QWidget *field = FindControl(m_inputBar, InputFieldIds[index]);
                if (field && field->isVisible())
                    found << std::pair{QStringLiteral("inputbar/field%1").arg(index),
                                       QRect(field->mapToGlobal(QPoint()), field->size())};
            }
        }
        const auto *view = qobject_cast<const CQoBaseView *>(AfxGetActiveToolView());
        if (view && view->isVisible()) {
            found << std::pair{QStringLiteral("toolview"), QRect(view->mapToGlobal(QPoint()), view->size())};
            // Layer (0, 0) and (1000, 1000): the road maps layer units to the screen by them.
            found << std::pair{QStringLiteral("toolview/layer-0-0"), ScreenPointOf(*view, 0.0, 0.0)};
            found << std::pair{QStringLiteral("toolview/layer-1000-1000"),
                               ScreenPointOf(*view, 1000.0, 1000.0)};
        }
        return found;
    });
}
