// The one way the drawing program's tools show a context menu and learn the command chosen.
// The process tracks the menu on screen; headless tests install a presenter of their own.
#pragma once

#include <QList>
#include <QPoint>

class QWidget;

class MenuPresenter
{
public:
    virtual ~MenuPresenter() = default;
    // Shows sub-menu subMenu of menu resource menuNumber at a screen point and returns the
    // chosen item's command number, 0 when none was chosen. With commands listed, only the
    // items of those numbers are shown (separators left at an edge or doubled collapse).
    virtual int Track(int menuNumber, int subMenu, const QList<int> &commands, const QPoint &screenPos,
                      QWidget *owner) = 0;
};

// Installs a presenter (not owned); null restores the on-screen menu. Returns the one before.
MenuPresenter *SetMenuPresenter(MenuPresenter *presenter);

// The language menu of that number (CLanguageMenu), its sub-menu tracked through the installed
// presenter; the command number chosen, 0 for none.
int TrackLanguageMenu(int menuNumber, int subMenu, const QPoint &screenPos, QWidget *owner);
// The same with only the items of the listed command numbers.
int TrackLanguageMenuItems(int menuNumber, int subMenu, const QList<int> &commands, const QPoint &screenPos,
                           QWidget *owner);
