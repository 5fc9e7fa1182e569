/*
 * Walks all visible widgets below a pane and adds up what they show. Item views contribute the
 * rows of their models through RowsUnder, and other widgets count as one picture each when
 * ShowsPicture finds content in them. A widget is counted on one side only, never on both.
 */
#include "PaneShownItems.h"

#include "draw/colours/CBuJianDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CFlatPicButton.h"
#include "draw/dialogs/controls/CMatPicButton.h"
#include "draw/dialogs/controls/CPictureButton.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/resources/panes/ElementPictureBox.h"
#include "draw/views/family/CQoPartPreviewView.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>

namespace {

// Counts each row and everything below it by recursion, whether or not the view has it expanded:
// two top rows, the first with three children, give 5. Children are looked up under column 0.
int RowsUnder(const QAbstractItemModel &model, const QModelIndex &parent)
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += 1 + RowsUnder(model, model.index(row, 0, parent));
    return rows;
}

// The casts are tried in turn and the first type that fits decides, so an empty picture box is not
// tested any further.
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
    if (const auto *button = qobject_cast<const CPictureButton *>(&widget))
        return button->HasPicture();
    if (const auto *preview = qobject_cast<const CQoPartPreviewView *>(&widget))
        return preview->GetPartDatas() != nullptr;
    // A colour plate's swatches are shown only while they list a member.
    const std::optional<int> id = ControlId(&widget);
    // The button must sit directly in the dialog and carry an id from FirstSwatchId upwards; a
    // button without an id, or another colour button of the dialog, is not counted.
    return qobject_cast<const CColorButton *>(&widget) &&
           qobject_cast<const CBuJianDlg *>(widget.parentWidget()) && id && *id >= CBuJianDlg::FirstSwatchId;
}

} // namespace

PaneShownItems CountPaneShownItems(const QWidget &pane)
{
    PaneShownItems shown;
    for (const QWidget *widget : pane.findChildren<QWidget *>()) {
        // A widget is not visible when one of its ancestors is hidden, so a hidden pane counts as
        // 0 rows and 0 pictures.
        if (!widget->isVisible())
            continue;
        // A header shows its view's model once more: its sections are no rows.
        if (qobject_cast<const QHeaderView *>(widget))
            continue;
        // Counting starts at the view's root index, so a view set to a subtree adds only that
        // subtree. A view without a model goes on to the picture test.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model())
            shown.rows += RowsUnder(*view->model(), view->rootIndex());
        else if (ShowsPicture(*widget))
            ++shown.pictures;
    }
    return shown;
}
