#pragma once

#include <QList>
#include <QString>

class BrowseListPane;
class PageListModel;
class ClientDataSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QWidget;
class QAction;

// The data browser's controls, named as the form names them (objectName) with their Tags
// (property "Tag"): the bar with the function buttons and drop-downs, the query side
// panel, the pages of the four functions with their lists and the paging bar.
struct DetailFrmControls
{
    struct NavigationLink
    {
        const char *name; // empty for a separator
        const char *caption;
        int tag;
    };
    // The links of the group "文件导航" by index; separators keep their index.
    static const QList<NavigationLink> &navigationLinks();
    // The function buttons in function order.
    static const QStringList &functionButtons();

    struct DataSets
    {
        ClientDataSet &ADOQuery3;
        ClientDataSet &Qry_Template;
        ClientDataSet &Qry_Msg;
        ClientDataSet &Qry_MsgHistory;
    };
    DetailFrmControls(QMainWindow &window, const DataSets &dataSets);

    QToolBar *bar;
    QToolButton *_lbbtn_Blog;
    QToolButton *_lbbtn_CAD;
    QToolButton *_lbbtn_Template;
    QToolButton *_lbbtn_FourGrids;
    QToolButton *btn_New;
    QToolButton *btn_Edit;
    QToolButton *btn_Del;
    QToolButton *btn_Refresh;
    QToolButton *btn_Sort;
    QToolButton *btn_State;
    QToolButton *btn_Issue;
    QToolButton *btn_Audit;
    QToolButton *btn_Print;
    QToolButton *dxBarSubItem2;
    QToolButton *dxBarSubItem1;
    QLineEdit *BarFind;
    QAction *BarFindAction;
    QAction *dxBarSubItem2Action;
    QAction *dxBarSubItem1Action;
    QToolButton *btn_Switch;
    QToolButton *btn_Teaching;
    QToolButton *dxBarLargeButton5;
    QToolButton *btn_QQ;
    QMenu *BarPop_State;
    QMenu *BarPop_New_CAD;
    // The drop-downs of btn_New, btn_Edit and btn_Del in the four-grid function; the items
    // of Tag 888 carry the name of the function button they need as hint.
    QMenu *BarPop_New;
    QMenu *dxBarSubItem_CADFile; // its type buttons: Tag 9999, the extension as hint
    QMenu *BarPop_Edit;
    QMenu *BarPop_Del;
    QMenu *dxBarSubItem2Menu;
    QMenu *dxBarSubItem1Menu;
    QMenu *Popup_Main;
    QMenu *Popup_Template;
    QMenu *Popup_PicViewStyle;
    QMenu *Pop_Type;

    QSplitter *querySide; // the query tabs over the style-picture pane
    QTabWidget *PgCtrl_QryType;
    QListWidget *dxNavBar1;
    QListWidget *cxCheckListBox2;
    QCheckBox *cb_ShowOwnData;
    QStackedWidget *dateTrees;
    QTreeWidget *TreeView_Design;
    QTreeWidget *TreeView_Plate;
    QTreeWidget *TreeView_Template;
    QTreeWidget *dxDBTreeView1;

    QStackedWidget *cxPageControl1;
    QWidget *cxTabSheet2;
    QWidget *cxTabSheet3;
    QWidget *cxTabSheet8;
    QStackedWidget *cxPageControl2;
    QWidget *cxTabSheet4;
    QWidget *cxTabSheet5;
    BrowseListPane *cxGrid1;
    BrowseListPane *cxGrid3;
    BrowseListPane *cxGrid8;
    BrowseListPane *cxGrid9;
    QList<QToolButton *> messageKinds; // Img_1 .. Img_4
    QListWidget *dxNavBar2;
    QLabel *pastMessagesCaption;

    QToolBar *ToolBar2;
    QToolButton *tlBtn_Transfer;
    QToolButton *tlBtn_ViewCard;
    QToolButton *tlBtn_ViewRcrd;
    QToolButton *tlBtn_DateFilter;
    QWidget *cxRadioGroup1;
    QList<QRadioButton *> radioItems;
    QCheckBox *cxCheckBox9;
    QWidget *cxGroupBox3; // the result bar of a quick search
    QLabel *cxLabel5;
    QPushButton *cxButton3;

    QWidget *cxGroupBox6;
    QLabel *cxLabel14;
    QComboBox *cxComboBox4;
    PageListModel *pageList;         // cxComboBox4's items
    QList<QToolButton *> pageImages; // Img_First, Img_Prior, Img_Next, Img_Last
    QLineEdit *btn_Locate;
    QList<QAction *> locateButtons; // 0 find, 1 previous, 2 next
    QLabel *cxLabel24;

    QWidget *dxDockPanel3;
    QListWidget *cxCheckListBox3;
    QPushButton *cxButton8;
};
