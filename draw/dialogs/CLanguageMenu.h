// A context menu loaded by its resource number and translated from the language file's
// section of that number, with walk keys for its popups.
#pragma once

#include <QMenu>

class CLanguageMenu
{
public:
    CLanguageMenu() = default;

    // Loads the menu (its items replace any loaded before) and translates it; false when
    // the language file cannot be opened (the menu is loaded untranslated).
    bool LoadMenu(int resourceNumber);
    QMenu &menu() { return m_menu; }
    // The first submenu, the one that is tracked at the cursor; null when there is none.
    QMenu *GetSubMenu(int position);

private:
    QMenu m_menu;
};
