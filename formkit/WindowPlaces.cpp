#include "WindowPlaces.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

QString nameOf(const QObject &object)
{
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

// Qt's own inner widgets carry names starting with "qt_"; they are no place of the program.
bool named(const QObject &object)
{
    return !object.objectName().isEmpty() && !object.objectName().startsWith(u"qt_"_s);
}

QRect onScreen(const QWidget &widget, const QRect &inside)
{
    const QRect shown = inside & widget.rect();
    return QRect(widget.mapToGlobal(shown.topLeft()), shown.size());
}

void addTabs(ScreenPlaces::Places &places, const QString &prefix, const QTabBar &tabs)
{
    const QWidget *owner = qobject_cast<const QTabWidget *>(tabs.parentWidget());
    const QString name = prefix + nameOf(owner ? *owner : static_cast<const QWidget &>(tabs)) + u'/';
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabEnabled(i) && tabs.isTabVisible(i))
            places << std::pair{name + tabs.tabText(i).remove(u'&'), onScreen(tabs, tabs.tabRect(i))};
}

// The shown cells of a table or of the top rows of a list, by row and the column's head.
void addCells(ScreenPlaces::Places &places, const QString &prefix, const QAbstractItemView &view)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    const QWidget &viewport = *view.viewport();
    const QModelIndex top = view.indexAt(QPoint(1, 1));
    for (int row = top.isValid() ? top.row() : 0; row < model->rowCount(); ++row) {
        bool shown = false;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QRect cell = view.visualRect(model->index(row, column)) & viewport.rect();
            if (cell.isEmpty())
                continue;
            shown = true;
            places << std::pair{prefix + nameOf(view) + u'/' + QString::number(row) + u'/' +
                                    model->headerData(column, Qt::Horizontal).toString(),
                                onScreen(viewport, cell)};
        }
        if (!shown && view.visualRect(model->index(row, 0)).top() > viewport.height())
            break;
    }
}

void addItems(ScreenPlaces::Places &places, const QString &prefix, const QTreeWidget &tree)
{
    const QWidget &viewport = *tree.viewport();
    for (QTreeWidgetItem *item = tree.itemAt(0, 0); item; item = tree.itemBelow(item)) {
        const QRect shown = tree.visualItemRect(item) & viewport.rect();
        if (shown.isEmpty())
            break;
        places << std::pair{prefix + nameOf(tree) + u'/' + item->text(0), onScreen(viewport, shown)};
    }
}

void addMenu(ScreenPlaces::Places &places, const QMenu &menu)
{
    const QString prefix = nameOf(menu) + u'/';
    for (QAction *action : menu.actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            places << std::pair{prefix +
                                    (named(*action) ? action->objectName() : action->text().remove(u'&')),
                                onScreen(menu, menu.actionGeometry(action))};
}

} // namespace

namespace WindowPlaces {

ScreenPlaces::Places of(const QWidget &window)
{
    ScreenPlaces::Places places;
    if (!window.isVisible())
        return places;
    if (const auto *menu = qobject_cast<const QMenu *>(&window)) {
        addMenu(places, *menu);
        return places;
    }
    const QString prefix = nameOf(window) + u'/';
    places << std::pair{nameOf(window), onScreen(window, window.rect())};
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != &window)
            continue;
        if (named(*widget))
            places << std::pair{prefix + widget->objectName(), onScreen(*widget, widget->rect())};
        if (const auto *button = qobject_cast<const QToolButton *>(widget);
            button && button->defaultAction() && named(*button->defaultAction()))
            places << std::pair{prefix + button->defaultAction()->objectName(),
                                onScreen(*button, button->rect())};
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            addTabs(places, prefix, *tabs);
        else if (const auto *tree = qobject_cast<const QTreeWidget *>(widget))
            addItems(places, prefix, *tree);
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
            addCells(places, prefix, *view);
    }
    return places;
}

void report()
{
    ScreenPlaces &places = ScreenPlaces::instance();
    if (!places.enabled())
        return;
    places.add(qApp, [] {
        ScreenPlaces::Places found;
        for (const QWidget *window : QApplication::topLevelWidgets())
            found << of(*window);
        return found;
    });
}

} // namespace WindowPlaces
