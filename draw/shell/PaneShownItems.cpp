#include "PaneShownItems.h"

#include "draw/dialogs/controls/CFlatPicButton.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/resources/panes/ElementPictureBox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace {

int RowsUnder(const QAbstractItemModel &model, const QModelIndex &parent)
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += 1 + RowsUnder(model, model.index(row, 0, parent));
    return rows;
}

bool ShowsPicture(const QWidget &widget)
{
    if (const auto *box = qobject_cast<const ElementPictureBox *>(&widget))
        return !box->ShowsPlaceholder();
    if (const auto *button = qobject_cast<const CThemePicButton *>(&widget))
        return !button->GetPicture().isEmpty();
    if (const auto *button = qobject_cast<const CFlatPicButton *>(&widget))
        return !button->GetPicture().isEmpty();
    if (const auto *button = qobject_cast<const CMatPicButton *>(&widget))
        return button->HasPicture();
    return false;
}

} // namespace

int PaneShownItems(const QWidget &pane)
{
    int shown = 0;
    for (const QWidget *widget : pane.findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model())
            shown += RowsUnder(*view->model(), view->rootIndex());
        else if (ShowsPicture(*widget))
            ++shown;
    }
    return shown;
}
