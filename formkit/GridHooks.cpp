/*
 * Connects grids to one shared header menu and remembers the grid last used. attach() restores a
 * grid's layout and installs the handlers; a click or a header menu request then sets grid_, on
 * which both actions work. They do nothing while grid_ is null, as before the first click or after
 * the grid is destroyed.
 */
#include "GridHooks.h"

#include "GridFilterHeader.h"
#include "GridLayouts.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTableView>

GridHooks::GridHooks(GridLayouts &layouts, const QString &saveLayoutText, const QString &showFilterRowText,
                     QObject *parent)
    : QObject(parent), layouts_(layouts), saveLayout_(new QAction(saveLayoutText, this)),
      showFilterRow_(new QAction(showFilterRowText, this))
{
    saveLayout_->setObjectName(QStringLiteral("miSaveLayout"));
    showFilterRow_->setObjectName(QStringLiteral("miShowFilterRow1"));
    showFilterRow_->setCheckable(true);
    connect(saveLayout_, &QAction::triggered, this, &GridHooks::storeLayout);
    connect(showFilterRow_, &QAction::triggered, this, &GridHooks::toggleFilterRow);
}

// Defined here because unique_ptr needs the complete QMenu to delete it.
GridHooks::~GridHooks() = default;

void GridHooks::attach(QWidget *form, QTableView *grid)
{
    layouts_.DoRestore(form, grid);
    // Keeps the form for storeLayout(): the file name contains the form's object name, so storing
    // and restoring must use the same form.
    grid->setProperty("qelvoForm", QVariant::fromValue(static_cast<QObject *>(form)));
    grid->viewport()->installEventFilter(this);
    QHeaderView *header = grid->horizontalHeader();
    header->installEventFilter(this);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, grid,
            [this, grid, header](const QPoint &at) { headerMenuFor(grid)->popup(header->mapToGlobal(at)); });
    if (auto *filterHeader = qobject_cast<GridFilterHeader *>(header))
        filterHeader->setFilterRowVisible(showFilterRow_->isChecked());
}

QMenu *GridHooks::headerMenuFor(QTableView *grid)
{
    // Set before the menu opens, so the chosen action applies to the grid whose header was
    // clicked.
    grid_ = grid;
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->addAction(saveLayout_);
        menu_->addAction(showFilterRow_);
    }
    return menu_.get();
}

bool GridHooks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The press arrives at a part of the grid, such as its viewport; walking up the parents
        // finds the grid itself. The event is then passed on.
        for (QObject *at = watched; at; at = at->parent()) {
            if (auto *grid = qobject_cast<QTableView *>(at)) {
                grid_ = grid;
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridHooks::storeLayout()
{
    if (!grid_)
        return;
    auto *form = qobject_cast<QWidget *>(grid_->property("qelvoForm").value<QObject *>());
    layouts_.DoStore(form ? form : grid_->window(), grid_);
}

void GridHooks::toggleFilterRow()
{
    if (!grid_)
        return;
    auto *header = qobject_cast<GridFilterHeader *>(grid_->horizontalHeader());
    if (!header)
        return;
    // Clears the filter before the edits go, or rows would stay hidden with no visible reason.
    if (!showFilterRow_->isChecked())
        header->clearFilter();
    header->setFilterRowVisible(showFilterRow_->isChecked());
}
