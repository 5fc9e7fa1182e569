#pragma once
// The command numbers of everything a user can press in the program's frame: the ribbon's
// buttons, check boxes and menus, the backstage, the main menu, the quick-access bar and its
// menu, the tab row, the classic menus, the status bar's buttons and boxes, the frame's keys,
// the drawing view's context menu, the drawings' tab menu and the entries of the recent-files page.
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CRibbonStatusBar.h"
#include "draw/shell/CSketchloomView.h"
#include "draw/shell/FrameCommands.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "guikit/RibbonBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <set>

inline void CommandsOfMenu(const QMenu &menu, std::set<int> &commands)
{
    for (const QAction *entry : menu.actions()) {
        if (const QMenu *sub = entry->menu())
            CommandsOfMenu(*sub, commands);
        commands.insert(CommandId(entry));
        commands.insert(entry->property("commandId").toInt());
    }
}

inline std::set<int> PressableCommands(CMainFrame &frame)
{
    std::set<int> commands;
    const RibbonBar &ribbon = *frame.ribbonBar();
    // The ribbon's buttons, check boxes, tab-row and quick-access buttons and their menus.
    for (const QAbstractButton *button : ribbon.findChildren<QAbstractButton *>())
        commands.insert(button->property("commandId").toInt());
    for (const QMenu *menu : ribbon.findChildren<QMenu *>())
        CommandsOfMenu(*menu, commands);
    CommandsOfMenu(*ribbon.mainMenu(), commands);
    if (const auto *backstage =
            ribbon.backstageView()->findChild<QListWidget *>(QStringLiteral("BackstageList")))
        for (int row = 0; row < backstage->count(); ++row)
            commands.insert(backstage->item(row)->data(Qt::UserRole).toInt());
    // The recent-files page: one entry per recent file.
    if (const CBackStagePageRecentFiles *recent = frame.recentFilesPage())
        for (int row = 0; row < recent->fileList()->count(); ++row)
            commands.insert(recent->fileList()->item(row)->data(Qt::UserRole).toInt());
    // The classic menus (hidden in ribbon mode, shown again in the ribbon's menu category).
    for (const QAction *popup : frame.menuBar()->actions())
        if (const QMenu *menu = popup->menu())
            CommandsOfMenu(*menu, commands);
    CommandsOfMenu(*frame.commandMenu(), commands);
    // The status bar's buttons with their menus, the zoom box and slider, and the panes that
    // act on a click (the static text panes carry no command).
    const std::vector<int> routed = frame.commands().routedCommands();
    for (const QWidget *element : frame.statusBarElements()->findChildren<QWidget *>()) {
        const int id = element->property("elementId").toInt();
        const bool pressable = qobject_cast<const QAbstractButton *>(element) ||
                               qobject_cast<const QComboBox *>(element) ||
                               qobject_cast<const QSlider *>(element);
        if (pressable || std::find(routed.begin(), routed.end(), id) != routed.end())
            commands.insert(id);
        if (const auto *tool = qobject_cast<const QToolButton *>(element); tool && tool->menu())
            CommandsOfMenu(*tool->menu(), commands);
    }
    // The frame's keys.
    for (const QAction *key : frame.actions())
        commands.insert(CommandId(key));
    QMenu context;
    MenuResources::build(CSketchloomView::ContextMenu, context);
    CommandsOfMenu(context, commands);
    // The drawings' tab menu with every entry it offers when its move can be made.
    for (const int command : CMainFrame::TabMenuCommands(CMainFrame::AllTabGroups, false))
        commands.insert(command);
    commands.erase(0);
    return commands;
}
