/*
 * Wires the items of the new, edit and delete drop-downs to commands on what the four-grid view
 * shows. When a menu opens, its items' states are worked out anew from the visible tab and two bar
 * buttons. When an item is triggered, its handler hands a query of the four-grid page, or the key
 * of its current row, to the window's shared command objects. A deletion is followed by a reload:
 * the whole window for a sheet, the style selection for a pattern file.
 */
#include "DetailFrmFourGridBar.h"

#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "CommandStates.h"
#include "CurrentRow.h"
#include "DetailFrmControls.h"
#include "DetailFrmPatternFileCommands.h"
#include "FileRowOpener.h"
#include "FourGridPage.h"
#include "SilentStop.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

DetailFrmFourGridBar::DetailFrmFourGridBar(TDetailFrm &window, DetailFrmPatternFileCommands &commands)
    : QObject(&window), m_window(window), m_commands(commands)
{
    const DetailFrmControls &c = window.controls();
    for (QMenu *menu : {c.BarPop_New, c.BarPop_Edit, c.BarPop_Del})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { ApplyStates(menu); });
    const auto run = [](auto command) { return [command] { RunUserOperation(command); }; };
    // Qt also emits triggered on the menus above a submenu, so an item of dxBarSubItem_CADFile
    // reaches this lambda twice: with BarPop_New its parent differs and nothing happens, with its
    // own menu NewFileClick runs once. The parent test relies on items being created as children
    // of their menu.
    for (QMenu *menu : {c.BarPop_New, c.dxBarSubItem_CADFile})
        connect(menu, &QMenu::triggered, this, [this, menu](QAction *button) {
            // A type button reaches both menus: only its own one acts.
            if (button->parent() == menu && !button->menu())
                RunUserOperation([this, button] { NewFileClick(button); });
        });
    // Searches all descendants by object name, so renaming an item in the menu breaks its
    // connection here.
    const auto on = [&c](QMenu *menu, const QString &name) { return menu->findChild<QAction *>(name); };
    connect(on(c.BarPop_Edit, u"dxBarBtn_EditTemplate"_s), &QAction::triggered, this,
            run([this] { m_commands.EditCurrent(); }));
    connect(on(c.BarPop_Edit, u"dxBarBtn_EditCADFile"_s), &QAction::triggered, this,
            run([this] { m_window.fileOpener().OpenSelectedFile(m_window.fourGrid().Qry_4(), 1); }));
    connect(on(c.BarPop_Edit, u"dxBarBtn_EditDesignFile"_s), &QAction::triggered, this,
            run([this] { m_window.fileOpener().OpenSelectedFile(m_window.fourGrid().Qry_3(), 1); }));
    connect(on(c.BarPop_Del, u"dxBarBtn_DelTemplate"_s), &QAction::triggered, this,
            run([this] { dxBarBtn_DelTemplateClick(); }));
    connect(on(c.BarPop_Del, u"dxBarBtn_DelCADFile"_s), &QAction::triggered, this,
            run([this] { N95Click(); }));
}

void DetailFrmFourGridBar::ApplyStates(QMenu *menu)
{
    const DetailFrmControls &c = m_window.controls();
    QList<CommandStates::BarItem> items;
    // Describes just the menu's direct items, a submenu by its own entry. An item without a Tag
    // property counts as Tag 0.
    for (const QAction *item : menu->actions())
        if (!item->isSeparator())
            items << CommandStates::BarItem{item->objectName(), item->property("Tag").toInt(),
                                            item->toolTip()};
    QMap<QString, bool> buttons;
    for (const QToolButton *button : {c._lbbtn_CAD, c._lbbtn_Template})
        buttons.insert(button->objectName(), button->isEnabled());
    FourGridPage &page = m_window.fourGrid();
    CommandStates::ApplyTo(
        menu, CommandStates::fourGridBarMenu(items, page.cxPageControl3->currentWidget() == page.cxTabSheet1,
                                             buttons));
}

// The item's caption and tool tip are arguments of the command, so editing them in the menu
// changes what the command receives.
void DetailFrmFourGridBar::NewFileClick(QAction *button)
{
    m_commands.newFiles().NewFileInFourGrid(m_window.fourGrid().Qry_2(), button->text(), button->toolTip(),
                                            m_window.controls().dxBarSubItem_CADFile->title());
}

void DetailFrmFourGridBar::dxBarBtn_DelTemplateClick()
{
    // The sheet comes from Qry_2, while pattern files are taken from Qry_4.
    const QString key = CurrentText(m_window.fourGrid().Qry_2(), u"MID"_s);
    if (key.isEmpty())
        SysMgr().RefuseWith(m_window.Ary_Txt.value(FourGridPage::NoRowText));
    m_commands.commands().DeleteSheet(key);
    SendClientMessage(&m_window, WM_BROWSER_REFRESH);
}

void DetailFrmFourGridBar::N95Click()
{
    const QString key = CurrentText(m_window.fourGrid().Qry_4(), u"MID"_s);
    if (key.isEmpty())
        SysMgr().RefuseWith(m_window.Ary_Txt.value(FourGridPage::NoRowText));
    m_commands.commands().DeletePatternFile(key);
    m_window.fourGrid().RerunStyleSelection();
}
