/*
 * Builds the shared popup with fixed captions and the caller's command numbers, so each view
 * handles its own commands; the parent menu owns the popup.
 */
#include "StackingMenu.h"

#include "draw/dialogs/ControlId.h"

#include <QMenu>

QMenu *AddStackingMenu(QMenu &menu, int toBack, int toFront, int backward, int forward)
{
    QMenu *popup = menu.addMenu(QStringLiteral("换图层"));
    SetCommandId(popup->addAction(QStringLiteral("移动到最底层")), toBack);
    SetCommandId(popup->addAction(QStringLiteral("移动到最前面")), toFront);
    SetCommandId(popup->addAction(QStringLiteral("向后移一层")), backward);
    SetCommandId(popup->addAction(QStringLiteral("向前移一层")), forward);
    return popup;
}
