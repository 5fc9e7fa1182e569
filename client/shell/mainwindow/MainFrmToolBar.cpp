/*
 * Creates, names and arranges the controls of the main window in one constructor; no signal is
 * connected here. Every control is a child of the window, directly or through its bar or menu, so
 * Qt deletes them with the window. The struct's pointers own nothing and must not be used after
 * that. Small helpers give each action and button its object name, by which it can be found among
 * the window's children.
 */
#include "MainFrmToolBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// The menu owns the new action; the returned pointer is only for reaching it later.
QAction *addAction(QMenu *menu, const char *name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

QToolButton *addButton(QToolBar *bar, const char *name, const QString &text,
                       const QKeySequence &shortcut = {})
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    // Set after the text, because setText replaces a button's shortcut with the one its text
    // defines, or clears it when there is none.
    button->setShortcut(shortcut);
    bar->addWidget(button);
    return button;
}

// With InstantPopup a press opens the menu at once. setMenu does not take ownership, so the caller
// has to give the menu a parent that outlives its use.
QToolButton *addDropDown(QToolBar *bar, const char *name, QMenu *menu)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    bar->addWidget(button);
    return button;
}
} // namespace

MainFrmToolBar::MainFrmToolBar(QWidget &window)
{
    Panel1 = new QLabel(u"KT development "_s, &window);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(16);
    Panel1->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its background, and the palette colour set below
    // would not show.
    Panel1->setAutoFillBackground(true);
    QPalette strip = Panel1->palette();
    strip.setColor(QPalette::Window, QColor(0xE3, 0xEF, 0xFF));
    Panel1->setPalette(strip);

    dxBarManager1Bar1 = new QToolBar(u"MainFrmMngBar"_s, &window);
    dxBarManager1Bar1->setObjectName(u"dxBarManager1Bar1"_s);
    dxBarManager1Bar1->setMovable(false);
    dxBarManager1Bar1->setFloatable(false);
    // Suppresses the context menu on a right click and, unlike Qt::NoContextMenu, does not pass
    // the request on to the parent.
    dxBarManager1Bar1->setContextMenuPolicy(Qt::PreventContextMenu);

    titleMenu = new QMenu(&window);
    // The menu's name carries the suffix Menu because the drop-down button that opens it is itself
    // named dxBarSubItem2; a search by name can tell them apart.
    titleMenu->setObjectName(u"dxBarSubItem2Menu"_s);
    dxBarSubItem3 = titleMenu->addMenu(u"更多"_s);
    dxBarSubItem3->setObjectName(u"dxBarSubItem3"_s);
    dxBarButton18 = addAction(dxBarSubItem3, "dxBarButton18", u"如何使用(&H)..."_s);
    dxBarSubItem3->addSeparator();
    dxBarButton17 = addAction(dxBarSubItem3, "dxBarButton17", u"设置(&S)..."_s);
    dxBarButton15 = addAction(dxBarSubItem3, "dxBarButton15", u"关于...(&A)"_s);
    // A hidden entry is still created, so its pointer is valid and one setVisible call brings it
    // back.
    dxBarButton15->setVisible(false);
    dxBarSubItem3->addSeparator();
    dxBarButton19 = addAction(dxBarSubItem3, "dxBarButton19", u"重新登录(&L)"_s);
    dxBarButton19->setVisible(false);
    dxBarButton14 = addAction(dxBarSubItem3, "dxBarButton14", u"退出系统(&X)"_s);
    dxBarButton20 = addAction(titleMenu, "dxBarButton20", u"切换帐号"_s);
    dxBarButton3 = addAction(titleMenu, "dxBarButton3", u"排料快速找款文件"_s);
    // Alt+1 to Alt+4 are spread over two menu actions and two bar buttons. Each must stay unique,
    // since Qt treats a key given twice in the same context as ambiguous and triggers neither
    // action.
    dxBarButton3->setShortcut(QKeySequence(Qt::ALT | Qt::Key_3));
    dxBarLargeButton1 = addAction(titleMenu, "dxBarLargeButton1", u"制版同步查看板单信息"_s);
    titleMenu->addSeparator();
    Bar_Capture = addAction(titleMenu, "Bar_Capture", u"快速截图"_s);
    // Being checkable, the action flips its state each time it is triggered, by the shortcut as
    // well as by the menu.
    Bar_Capture->setCheckable(true);
    Bar_Capture->setShortcut(QKeySequence(Qt::ALT | Qt::Key_2));
    // This submenu starts without entries; they have to be added through the pointer.
    dxBarLargeButton3 = titleMenu->addMenu(u"新建..."_s);
    dxBarLargeButton3->setObjectName(u"dxBarLargeButton3"_s);
    dxBarLargeButton3->setToolTip(u"新建文件"_s);
    dxBarSubItem2 = addDropDown(dxBarManager1Bar1, "dxBarSubItem2", titleMenu);
    dxBarSubItem2->setToolTip(u"KT development system V1.5"_s);

    dxBarManager1Bar1->addSeparator();
    // Only a local variable points to this menu, but the window owns it and dxBarSubItem4 returns
    // it through menu().
    auto *quickMenu = new QMenu(&window);
    quickMenu->setObjectName(u"dxBarSubItem4Menu"_s);
    Btn_BackUp = addAction(quickMenu, "Btn_BackUp", QString());
    Btn_Issue = addAction(quickMenu, "Btn_Issue", QString());
    Btn_Issue->setVisible(false);
    Btn_Audit = addAction(quickMenu, "Btn_Audit", QString());
    Btn_Audit->setVisible(false);
    dxBarSubItem4 = addDropDown(dxBarManager1Bar1, "dxBarSubItem4", quickMenu);

    dxBarButton1 =
        addButton(dxBarManager1Bar1, "dxBarButton1", u"电子文件"_s, QKeySequence(Qt::ALT | Qt::Key_1));
    dxBarManager1Bar1->addSeparator();
    dxBarButton4 = addButton(dxBarManager1Bar1, "dxBarButton4", QString(), QKeySequence(Qt::ALT | Qt::Key_4));
    dxBarButton4->setCheckable(true);
    dxBarButton2 =
        addButton(dxBarManager1Bar1, "dxBarButton2", u"通讯"_s, QKeySequence(Qt::CTRL | Qt::Key_F1));
    dxBarButton2->setToolTip(u"在线支持"_s);
    dxBarButton2->setCheckable(true);

    cxLabel93 = new QLabel(&window);
    cxLabel93->setObjectName(u"cxLabel93"_s);
    cxLabel93->setFixedHeight(5);

    // The layout installs itself on the window, which must not have one yet. Strip and line have
    // fixed heights of 16 and 5 pixels, so only the bar between them carries a stretch. The
    // layout's size hint also matters elsewhere: OpenTaskCounter does not make its window narrower
    // than that.
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(dxBarManager1Bar1, 1);
    layout->addWidget(cxLabel93);

    PopupMenu2 = new QMenu(&window);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    ERPServer1 = addAction(PopupMenu2, "ERPServer1", u"隐藏KT(&H)"_s);
    N11 = addAction(PopupMenu2, "N11", u"关于KT"_s);
    PopupMenu2->addSeparator();
    X1 = addAction(PopupMenu2, "X1", u"退出(&X)..."_s);
    // The icon is not shown here: it needs an image and a call of show() before it appears in the
    // notification area.
    CoolTrayIcon1 = new QSystemTrayIcon(&window);
    CoolTrayIcon1->setObjectName(u"CoolTrayIcon1"_s);
    CoolTrayIcon1->setToolTip(u"智能中心"_s);
    CoolTrayIcon1->setContextMenu(PopupMenu2);
}
