#pragma once

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;
class QWidget;

// The controls of the main window: the drag strip, the tool bar with its drop-downs, the
// line under it and the notification-area icon with its menu, named as the form names them.
struct MainFrmToolBar
{
    explicit MainFrmToolBar(QWidget &window);

    QLabel *Panel1;
    QLabel *cxLabel93;
    QToolBar *dxBarManager1Bar1;
    QToolButton *dxBarSubItem2;
    QMenu *titleMenu;
    QMenu *dxBarSubItem3;
    QAction *dxBarButton18;
    QAction *dxBarButton17;
    QAction *dxBarButton15;
    QAction *dxBarButton19;
    QAction *dxBarButton14;
    QAction *dxBarButton20;
    QAction *dxBarButton3;
    QAction *dxBarLargeButton1;
    QAction *Bar_Capture;
    QMenu *dxBarLargeButton3;
    QToolButton *dxBarSubItem4;
    QAction *Btn_BackUp;
    QAction *Btn_Issue;
    QAction *Btn_Audit;
    QToolButton *dxBarButton1;
    QToolButton *dxBarButton4;
    QToolButton *dxBarButton2;
    QSystemTrayIcon *CoolTrayIcon1;
    QMenu *PopupMenu2;
    QAction *ERPServer1;
    QAction *N11;
    QAction *X1;
};
