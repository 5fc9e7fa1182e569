#include "CMainFrame.h"

#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "GlobalHelpers.h"
#include "PaletteEntries.h"
#include "PaneShownItems.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/ControlId.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/RibbonBar.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPoint.h"
#include "platform/ScreenPlaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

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

QRect GlobalRect(const QWidget &widget, const QRect &local)
{
    return QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

// The ribbon's File button, its category tabs, its shown command buttons and check boxes, the
// drop-down buttons of collapsed panels by the commands they hold and, while the backstage is
// shown, the backstage's entries and the recent files its page lists.
void AddRibbonPlaces(const RibbonBar &ribbon, ScreenPlaces::Places &found)
{
    if (!ribbon.isVisible())
        return;
    if (const QToolButton *file = ribbon.applicationButton(); file && file->isVisible())
        found << std::pair{QStringLiteral("ribbon/file"), GlobalRect(*file, file->rect())};
    if (const QTabBar *tabs = ribbon.tabBar(); tabs && tabs->isVisible())
        for (int index = 0; index < tabs->count(); ++index)
            found << std::pair{QStringLiteral("ribbon/tab%1").arg(index),
                               GlobalRect(*tabs, tabs->tabRect(index))};
    for (const QAbstractButton *button : ribbon.findChildren<QAbstractButton *>()) {
        const int command = button->property("commandId").toInt();
        if (command != 0 && button->isVisible())
            found << std::pair{QStringLiteral("ribbon/%1").arg(command), GlobalRect(*button, button->rect())};
        // A command whose panel is collapsed: the drop-down button that opens the panel.
        const QToolButton *dropDown = command != 0 ? ribbon.collapsedPanelButton(command) : nullptr;
        if (dropDown && dropDown->isVisible())
            found << std::pair{QStringLiteral("ribbon/collapsed/%1").arg(command),
                               GlobalRect(*dropDown, dropDown->rect())};
    }
    const QWidget *backstage = ribbon.backstageView();
    if (!backstage || !backstage->isVisible())
        return;
    if (const auto *list = backstage->findChild<QListWidget *>(QStringLiteral("BackstageList")))
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            const int command = item->data(Qt::UserRole).toInt();
            // An entry without a command shows a page; it is named by its caption.
            const QString name = command != 0 ? QStringLiteral("backstage/%1").arg(command)
                                              : QStringLiteral("backstage/page/") + item->text();
            found << std::pair{name, GlobalRect(*list->viewport(), list->visualItemRect(item))};
        }
    // The shown page of recent files: its drawings by the names it lists.
    const auto *recent = backstage->findChild<CBackStagePageRecentFiles *>();
    if (!recent || !recent->isVisible())
        return;
    const QListWidget *files = recent->fileList();
    for (int row = 0; row < files->count(); ++row)
        found << std::pair{QStringLiteral("backstage/recent/") + files->item(row)->text(),
                           GlobalRect(*files->viewport(), files->visualItemRect(files->item(row)))};
}

// The tool palette's cells by their labels, while the palette is shown.
void AddPalettePlaces(const ToolCellsDlg &palette, ScreenPlaces::Places &found)
{
    if (!palette.isVisible())
        return;
    for (const PaletteEntry &entry : PaletteEntries::All())
        found << std::pair{QStringLiteral("palette/%1").arg(QString::fromUtf8(entry.label)),
                           GlobalRect(palette, palette.CellRect(entry))};
}

// A pane's shown buttons by their texts ("pane/颜色库/button/主题色板") and the shown items of
// its trees ("pane/颜色库/item/<root>", "pane/颜色库/item/<root>/<child>" while the root is
// expanded), so that a walk chooses in a pane as a user does.
void AddPaneControlPlaces(const QDockWidget &pane, const QString &name, ScreenPlaces::Places &found)
{
    for (const QAbstractButton *button : pane.findChildren<QAbstractButton *>()) {
        const QString text = button->text().remove(QLatin1Char('&')).trimmed();
        if (button->isVisible() && !text.isEmpty())
            found << std::pair{QStringLiteral("%1/button/%2").arg(name, text),
                               GlobalRect(*button, button->rect())};
    }
    for (const QTreeWidget *tree : pane.findChildren<QTreeWidget *>()) {
        if (!tree->isVisible())
            continue;
        const auto add = [&](QTreeWidgetItem *item, const QString &path) {
            const QRect shown = tree->visualItemRect(item).intersected(tree->viewport()->rect());
            if (!shown.isEmpty())
                found << std::pair{QStringLiteral("%1/item/%2").arg(name, path),
                                   GlobalRect(*tree->viewport(), shown)};
        };
        for (int root = 0; root < tree->topLevelItemCount(); ++root) {
            QTreeWidgetItem *item = tree->topLevelItem(root);
            add(item, item->text(0));
            if (item->isExpanded())
                for (int child = 0; child < item->childCount(); ++child)
                    add(item->child(child), item->text(0) + QLatin1Char('/') + item->child(child)->text(0));
        }
    }
}

// Every shown docking pane and picture strip by its title, how many items it shows in all
// ("pane/颜色库/shown/12") and how many of them are pictures ("pane/颜色库/pictures/8"), so that
// a walk sees an empty library, and its controls.
void AddPanePlaces(const QMainWindow &frame, ScreenPlaces::Places &found)
{
    for (const QDockWidget *pane : frame.findChildren<QDockWidget *>()) {
        if (!pane->isVisible() || pane->windowTitle().isEmpty())
            continue;
        const QString name = QStringLiteral("pane/%1").arg(pane->windowTitle());
        const QRect shown = GlobalRect(*pane, pane->rect());
        const PaneShownItems items = CountPaneShownItems(*pane);
        found << std::pair{name, shown};
        found << std::pair{QStringLiteral("%1/shown/%2").arg(name).arg(items.total()), shown};
        found << std::pair{QStringLiteral("%1/pictures/%2").arg(name).arg(items.pictures), shown};
        AddPaneControlPlaces(*pane, name, found);
    }
}

// The entries of the open popup menu by their texts (the frame's pane menu among them).
void AddPopupMenuPlaces(ScreenPlaces::Places &found)
{
    const auto *menu = qobject_cast<const QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return;
    for (QAction *entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator())
            found << std::pair{QStringLiteral("menu/%1").arg(entry->text().remove(QLatin1Char('&'))),
                               GlobalRect(*menu, menu->actionGeometry(entry))};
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
        if (m_wndRibbonBar)
            AddRibbonPlaces(*m_wndRibbonBar, found);
        AddPanePlaces(*this, found);
        AddPopupMenuPlaces(found);
        if (m_wndTreeToolBar)
            AddPalettePlaces(*m_wndTreeToolBar->palette(), found);
        const auto *view = qobject_cast<const CQoBaseView *>(AfxGetActiveToolView());
        if (view && view->isVisible()) {
            const QRect shown(view->mapToGlobal(QPoint()), view->size());
            found << std::pair{QStringLiteral("toolview"), shown};
            // The view's class, so that a walk sees which tool a command made current.
            found << std::pair{QStringLiteral("toolview/class/%1").arg(view->GetViewClassName()), shown};
            // Layer (0, 0) and (1000, 1000): the road maps layer units to the screen by them.
            found << std::pair{QStringLiteral("toolview/layer-0-0"), ScreenPointOf(*view, 0.0, 0.0)};
            found << std::pair{QStringLiteral("toolview/layer-1000-1000"),
                               ScreenPointOf(*view, 1000.0, 1000.0)};
            // How many elements the drag selection holds, so that a walk sees what a box took.
            if (CZqLayer *layer = view->GetLayer())
                found << std::pair{QStringLiteral("toolview/selected/%1").arg(layer->GetDragInfoApt().size()),
                                   shown};
        }
        return found;
    });
}
