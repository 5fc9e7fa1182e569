#include "MenuPresenter.h"

#include "CLanguageMenu.h"
#include "ControlId.h"

#include <QAction>
#include <QMenu>

namespace {

class ScreenMenuPresenter : public MenuPresenter
{
public:
    int Track(int menuNumber, int subMenu, const QList<int> &commands, const QPoint &screenPos,
              QWidget *) override
    {
        CLanguageMenu menu;
        menu.LoadMenu(menuNumber);
        QMenu *popup = menu.GetSubMenu(subMenu);
        if (!popup)
            return 0;
        if (!commands.isEmpty()) {
            for (QAction *item : popup->actions()) {
                if (!item->isSeparator() && !commands.contains(CommandId(item)))
                    popup->removeAction(item);
            }
        }
        const QAction *chosen = popup->exec(screenPos);
        return chosen ? CommandId(chosen) : 0;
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
    return TrackLanguageMenuItems(menuNumber, subMenu, {}, screenPos, owner);
}

int TrackLanguageMenuItems(int menuNumber, int subMenu, const QList<int> &commands, const QPoint &screenPos,
                           QWidget *owner)
{
    static ScreenMenuPresenter screen;
    MenuPresenter *presenter = Installed() ? Installed() : &screen;
    return presenter->Track(menuNumber, subMenu, commands, screenPos, owner);
}
