#include "MenuPresenter.h"

#include "CLanguageMenu.h"

#include <QAction>
#include <QMenu>

namespace {

class ScreenMenuPresenter : public MenuPresenter
{
public:
    int Track(int menuNumber, int subMenu, const QPoint &screenPos, QWidget *) override
    {
        CLanguageMenu menu;
        menu.LoadMenu(menuNumber);
        QMenu *popup = menu.GetSubMenu(subMenu);
        if (!popup)
            return 0;
        const QAction *chosen = popup->exec(screenPos);
        return chosen ? chosen->data().toInt() : 0;
    }
};

MenuPresenter *&Installed()
{
    static MenuPresenter *presenter = nullptr;
    return presenter;
}

} // namespace

MenuPresenter *SetMenuPresenter(MenuPresenter *presenter)
{
    MenuPresenter *before = Installed();
    Installed() = presenter;
    return before;
}

int TrackLanguageMenu(int menuNumber, int subMenu, const QPoint &screenPos, QWidget *owner)
{
    static ScreenMenuPresenter screen;
    MenuPresenter *presenter = Installed() ? Installed() : &screen;
    return presenter->Track(menuNumber, subMenu, screenPos, owner);
}
