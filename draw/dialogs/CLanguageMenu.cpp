/*
 * Builds a menu from its resource number and then translates its actions in place. Building comes
 * before the language file is opened, so a failed open still leaves a usable menu.
 */
#include "CLanguageMenu.h"

#include "MenuResources.h"
#include "MenuTranslation.h"

#include "libs/sqldb/CIniFile.h"
#include "libs/sqldb/LanguageFile.h"

bool CLanguageMenu::LoadMenu(int resourceNumber)
{
    m_menu.clear();
    MenuResources::build(resourceNumber, m_menu);
    CIniFile file;
    file.SetPath(LanguageFile::instance().folder());
    file.SetName(LanguageFile::instance().name());
    if (!file.OpenIniFileForRead())
        return false;
    MenuTranslation(file, QString::number(resourceNumber), MenuTranslation::Keys::Walk)
        .translate(m_menu.actions());
    file.CloseIniFile();
    return true;
}

QMenu *CLanguageMenu::GetSubMenu(int position)
{
    const QList<QAction *> items = m_menu.actions();
    if (position < 0 || position >= items.size())
        return nullptr;
    // An action without a submenu gives null as well, not only a position outside the menu.
    return items.at(position)->menu();
}
