/*
 * Binds the shared objects by reference and sends both questions through one warning box helper,
 * differing only in the refusing button.
 */
#include "SheetServices.h"

#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QMessageBox>

namespace {

// Only Yes gives true; Esc or closing the box counts as the refusing button.
bool askWithButtons(QWidget *parent, const QString &text, QMessageBox::StandardButton no)
{
    return QMessageBox::warning(parent, QString(), text, QMessageBox::Yes | no) == QMessageBox::Yes;
}

} // namespace

SheetServices RunSheetServices()
{
    return {
        DataModule2(), SysMgr(), Neighbours(),
        [](QWidget *parent, const QString &text) { return askWithButtons(parent, text, QMessageBox::No); },
        [](QWidget *parent, const QString &text) {
            return askWithButtons(parent, text, QMessageBox::Cancel);
        }};
}
