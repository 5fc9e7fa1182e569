// A menu presenter for headless tests: it records each menu asked for and answers with a set
// command; the presenter before it returns when it goes.
#pragma once

#include "draw/dialogs/MenuPresenter.h"

#include <QList>
#include <QPair>

#include <functional>

class AnsweringMenu : public MenuPresenter
{
public:
    AnsweringMenu() : m_previous(SetMenuPresenter(this)) {}
    ~AnsweringMenu() override { SetMenuPresenter(m_previous); }
    AnsweringMenu(const AnsweringMenu &) = delete;
    AnsweringMenu &operator=(const AnsweringMenu &) = delete;

    int Track(int menuNumber, int subMenu, const QList<int> &commands, const QPoint &, QWidget *) override
    {
        shown << qMakePair(menuNumber, subMenu);
        items << commands;
        if (onTrack)
            onTrack();
        return answer;
    }

    int answer = 0;
    QList<QPair<int, int>> shown;
    // The command numbers each menu was limited to; empty for the whole menu.
    QList<QList<int>> items;
    // Runs while the menu would be on screen.
    std::function<void()> onTrack;

private:
    MenuPresenter *m_previous;
};
