// The frame's classic menus: the menu bar (128, with the document's save menu 868 under
// "文件" and the looks of menu 163), and the command menu 993 with its seven popups. In ribbon
// mode the menu bar is hidden; the ribbon's category "菜单" shows every popup of both as a
// menu button, so nothing the classic menus offer is out of reach.
#pragma once

#include "guikit/RibbonBar.h"

#include <vector>

class QMenu;
class QMenuBar;

namespace ClassicMenus {

enum Number : int
{
    FrameMenu = 128,
    SaveMenu = 868,
    CommandMenu = 993,
};

// The items of a menu: a popup holds items, an item without command and items is a separator.
const std::vector<RibbonButton> &Items(int number);

// Fills a menu bar or a menu with the popups and entries of the items; each entry keeps its
// own text over the command's action and follows its state.
void Fill(QMenuBar &bar, const std::vector<RibbonButton> &items, const RibbonBar::ActionLookup &actions);
void Fill(QMenu &menu, const std::vector<RibbonButton> &items, const RibbonBar::ActionLookup &actions);

// The items as the menu shows them now (its texts after translation).
std::vector<RibbonButton> ItemsOf(const QMenu &menu);

// The ribbon category of the menus: one panel per top-level popup of the menu bar and of the
// command menu, each with one menu button.
RibbonCategory Category(const QMenuBar &bar, const QMenu &commandMenu);

} // namespace ClassicMenus
