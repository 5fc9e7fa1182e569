/*
 * Builds the browser window's widgets in one constructor and connects no signals itself. Other
 * code reaches the controls through the struct's pointers, or by object name and the "Tag"
 * property, which the small helpers set at creation. The constructor runs from the tool bar and
 * menus through the query side, the function pages and the paging bar to the column chooser, and
 * later steps use pointers set by earlier ones. Qt's parent chain from the window owns the
 * widgets, so the struct deletes nothing and its pointers last no longer than the window.
 */
#include "DetailFrmControls.h"

#include "BrowseListPane.h"
#include "CardColumnMask.h"
#include "CommandStates.h"
#include "NamedMenus.h"
#include "PageListModel.h"
#include "PaneColumns.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Returns the pointer with its own type, so a control is created, named and stored in one
// expression. The Tag is written even when it is 0, so reading the property gives a number for
// whatever passed through here.
template <typename Widget> Widget *named(Widget *widget, const QString &name, int tag = 0)
{
    widget->setObjectName(name);
    widget->setProperty("Tag", tag);
    return widget;
}

// The large form is for the function buttons, which stay pressed to show a choice; the others are
// plain text buttons. The button always ends up as the last action of the bar, which the
// constructor relies on.
QToolButton *barButton(QToolBar *bar, const QString &name, const QString &caption, int tag = 0,
                       bool large = false)
{
    auto *button = named(new QToolButton(bar), name, tag);
    button->setText(caption);
    button->setToolTip(caption);
    button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    if (large)
        button->setCheckable(true);
    bar->addWidget(button);
    return button;
}

QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, int tag = 0,
                  const QString &hint = {})
{
    QAction *item = AddNamedItem(menu, name, caption, hint);
    item->setProperty("Tag", tag);
    return item;
}

QTreeWidget *dateTree(QWidget *owner, const QString &name)
{
    auto *tree = named(new QTreeWidget(owner), name);
    tree->setHeaderHidden(true);
    return tree;
}

// Setting the layout also makes the page the parent of the widgets in it, and the page then owns
// the layout. A page may still have no parent here; the tab or stacked widget it is added to
// becomes one.
QWidget *withLayout(QWidget *page, QLayout *layout)
{
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    page->setLayout(layout);
    return page;
}
} // namespace

const QList<DetailFrmControls::NavigationLink> &DetailFrmControls::navigationLinks()
{
    // The position in this list is the link's identity, as the constructor makes one row per
    // entry. Numbers in the names do not follow it: index 8 is dxNavBar1Item8, but index 9 is
    // dxNavBar1Item7. The Tag is no key either, since several links share 0. Append or reorder
    // only together with the code that uses the indexes.
    static const QList<NavigationLink> links{
        {"dxNavBar1Item1", "全部", 0},         {"dxNavBar1Item2", "已确认版本", 1},
        {"dxNavBar1Item3", "未完成", 2},       {"", "", 0},
        {"dxNavBar1Item4", "今天", 4},         {"dxNavBar1Item5", "最近三天", 5},
        {"dxNavBar1Item6", "最近一周", 6},     {"", "", 0},
        {"dxNavBar1Item8", "自取制版工作", 0}, {"dxNavBar1Item7", "制版通知", 7},
        {"dxNavBar1Item9", "异样文件", 0},     {"dxNavBar1Item10", "放码文件", 0},
    };
    return links;
}

const QStringList &DetailFrmControls::functionButtons()
{
    // The index here differs from the Tag the button gets in the constructor: _lbbtn_FourGrids has
    // index 3 but Tag 5, and _lbbtn_Blog index 0 but Tag -1. The names must match the object names
    // given there.
    static const QStringList names{u"_lbbtn_Blog"_s, u"_lbbtn_CAD"_s, u"_lbbtn_Template"_s,
                                   u"_lbbtn_FourGrids"_s};
    return names;
}

// The pointers have no default values, so a member must not be read before the line that sets it.
// The data sets are held by reference and handed to the list panes.
DetailFrmControls::DetailFrmControls(QMainWindow &window, const DataSets &dataSets)
{
    bar = named(new QToolBar(&window), u"Custom 2"_s);
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    window.addToolBar(Qt::TopToolBarArea, bar);
    _lbbtn_Blog = barButton(bar, u"_lbbtn_Blog"_s, u"消息中心"_s, -1, true);
    _lbbtn_CAD = barButton(bar, u"_lbbtn_CAD"_s, u"版型开发"_s, 1, true);
    _lbbtn_Template = barButton(bar, u"_lbbtn_Template"_s, u"板单信息"_s, 2, true);
    _lbbtn_FourGrids = barButton(bar, u"_lbbtn_FourGrids"_s, u"四宫格"_s, 5, true);
    bar->addSeparator();
    btn_New = barButton(bar, u"btn_New"_s, u"新增"_s);
    btn_Edit = barButton(bar, u"btn_Edit"_s, u"编辑"_s);
    btn_Del = barButton(bar, u"btn_Del"_s, u"删除"_s);
    btn_Refresh = barButton(bar, u"btn_Refresh"_s, u"刷新"_s);
    btn_Sort = barButton(bar, u"btn_Sort"_s, u"版本导航"_s);
    btn_State = barButton(bar, u"btn_State"_s, u"样品凭证"_s);
    btn_Issue = barButton(bar, u"btn_Issue"_s, u"下发"_s);
    btn_Issue->hide();
    btn_Audit = barButton(bar, u"btn_Audit"_s, u"文件锁定"_s);
    btn_Print = barButton(bar, u"btn_Print"_s, u"打印"_s);
    dxBarSubItem2 = barButton(bar, u"dxBarSubItem2"_s, u"更多"_s);
    // A tool bar shows or hides an added widget through the action made for it, so that action is
    // kept as well. It is the bar's last one only until the next button is added, so this line
    // must directly follow barButton.
    dxBarSubItem2Action = bar->actions().constLast();
    dxBarSubItem1 = barButton(bar, u"dxBarSubItem1"_s, u"当前功能设置"_s);
    dxBarSubItem1Action = bar->actions().constLast();
    BarFind = named(new QLineEdit(bar), u"BarFind"_s);
    BarFind->setFixedWidth(142);
    BarFind->setPlaceholderText(u"键入需要查询的文件名称"_s);
    // Adding a plain widget returns its action directly, so there is no need to take the last one
    // from the bar.
    BarFindAction = bar->addWidget(BarFind);
    btn_Switch = barButton(bar, u"btn_Switch"_s, u"切换至CAPP工具"_s);
    btn_Teaching = barButton(bar, u"btn_Teaching"_s, u"快速教程"_s);
    dxBarLargeButton5 = barButton(bar, u"dxBarLargeButton5"_s, u"公司主页"_s);
    btn_QQ = barButton(bar, u"btn_QQ"_s, u"QQ在线"_s);

    BarPop_New_CAD = NewNamedMenu(&window, u"BarPop_New_CAD"_s);
    BarPop_New = NewNamedMenu(&window, u"BarPop_New"_s);
    dxBarSubItem_CADFile = named(BarPop_New->addMenu(u"版型开发"_s), u"dxBarSubItem_CADFile"_s);
    // The submenu appears in BarPop_New through its menuAction, so that action needs the name, the
    // Tag 888 and the function button's name as well. The menu object alone would not carry them
    // to code that walks the actions of BarPop_New.
    QAction *patternFiles = dxBarSubItem_CADFile->menuAction();
    patternFiles->setObjectName(u"dxBarSubItem_CADFile"_s);
    patternFiles->setProperty("Tag", 888);
    patternFiles->setToolTip(u"_lbbtn_CAD"_s);
    menuItem(BarPop_New, u"BarBtn_SpecIn4Grid"_s, u"规格图"_s, 0, u"Spec"_s);
    menuItem(BarPop_New, u"BarBtn_WorkUpIn4Grid"_s, u"缝制样式图"_s, 0, u"WorkUp"_s);
    BarPop_Edit = NewNamedMenu(&window, u"BarPop_Edit"_s);
    menuItem(BarPop_Edit, u"dxBarBtn_EditTemplate"_s, u"板单信息"_s, 888, u"_lbbtn_Template"_s);
    menuItem(BarPop_Edit, u"dxBarBtn_EditCADFile"_s, u"版型开发"_s, 888, u"_lbbtn_CAD"_s);
    menuItem(BarPop_Edit, u"dxBarBtn_EditDesignFile"_s, u"工艺开发"_s);
    BarPop_Del = NewNamedMenu(&window, u"BarPop_Del"_s);
    menuItem(BarPop_Del, u"dxBarBtn_DelTemplate"_s, u"板单信息"_s, 888, u"_lbbtn_Template"_s);
    menuItem(BarPop_Del, u"dxBarBtn_DelCADFile"_s, u"版型开发"_s, 888, u"_lbbtn_CAD"_s);
    BarPop_State = NewNamedMenu(&window, u"BarPop_State"_s);
    menuItem(BarPop_State, u"dxBarLargeButton1"_s, u"样品确认"_s);
    menuItem(BarPop_State, u"dxBarLargeButton3"_s, u"CAD文件异样"_s);
    menuItem(BarPop_State, u"dxBarLargeButton2"_s, u"重置样品状态"_s);
    menuItem(BarPop_State, u"dxBarLargeButton4"_s, u"车板异样"_s);
    dxBarSubItem2Menu = NewNamedMenu(&window, u"dxBarSubItem2Menu"_s);
    // One action sits in two menus: a change to its text, enabled state or visibility shows in
    // both, and triggering it from either emits the same signal.
    BarPop_State->addAction(menuItem(dxBarSubItem2Menu, u"dxBarBtn_ReName"_s, u"文件重命名"_s));
    dxBarSubItem2->setMenu(dxBarSubItem2Menu);
    // With InstantPopup a press opens the menu at once, and the button's own action is not
    // triggered.
    dxBarSubItem2->setPopupMode(QToolButton::InstantPopup);
    dxBarSubItem1Menu = NewNamedMenu(&window, u"dxBarSubItem1Menu"_s);
    const QStringList settingCaptions{u"设置消息中心"_s,   u"设置显示列"_s,   u"设置分类及系列"_s,
                                      u"设置颜色及尺码"_s, u"设置尺寸模板"_s, u"设置物料资料"_s,
                                      u"设置进度版本"_s,   u"设置基本单位"_s, u"设置客户信息"_s};
    // Captions and names are paired by position, so functionSettingButtons must have at least the
    // nine entries of the caption list, in the same order.
    for (qsizetype i = 0; i < settingCaptions.size(); ++i)
        menuItem(dxBarSubItem1Menu, CommandStates::functionSettingButtons().at(i), settingCaptions.at(i));
    dxBarSubItem1->setMenu(dxBarSubItem1Menu);
    dxBarSubItem1->setPopupMode(QToolButton::InstantPopup);

    Popup_Main = NewNamedMenu(&window, u"Popup_Main"_s);
    menuItem(Popup_Main, u"N6"_s, u"排料"_s);
    menuItem(Popup_Main, u"N_IgnoreRedState"_s, u"忽略红灯状态"_s);
    menuItem(Popup_Main, u"N_Output"_s, u"打印输出"_s);
    Popup_Template = NewNamedMenu(&window, u"Popup_Template"_s);
    menuItem(Popup_Template, u"N_ModifyMaker"_s, u"更改所属人"_s);
    menuItem(Popup_Template, u"N32"_s, u"忽略红灯状态"_s);
    menuItem(Popup_Template, u"N_TemplateOrder"_s, u"样板排期"_s);
    menuItem(Popup_Template, u"N68"_s, u"后续工作项通告 - 打版工作"_s);
    // The submenu starts empty. An action does not own the menu set on it, so Popup_Template is
    // given as the parent that deletes it.
    menuItem(Popup_Template, u"N10"_s, u"以此板单新建打版文件"_s)->setMenu(new QMenu(Popup_Template));
    menuItem(Popup_Template, u"N_SearchSameStyleTemplate"_s, u"查找相同系列板单"_s);
    Popup_PicViewStyle = NewNamedMenu(&window, u"Popup_PicViewStyle"_s);
    const QStringList pictureCaptions{u"显示款式图"_s, u"显示成品图"_s, u"显示规格图"_s, u"显示样式图"_s,
                                      u"显示附件预览图"_s};
    const QStringList pictureNames{u"N_ViewStylePic"_s, u"N_ViewProductPic"_s, u"N_ViewSpec"_s,
                                   u"N_ViewWorkUp"_s, u"N8"_s};
    // The Tag is the position in both lists, 0 for N_ViewStylePic to 4 for N8, so the two lists
    // must stay in step. The items are checkable but not grouped, so checking one does not clear
    // another.
    for (int tag = 0; tag < pictureNames.size(); ++tag)
        menuItem(Popup_PicViewStyle, pictureNames.at(tag), pictureCaptions.at(tag), tag)->setCheckable(true);
    Pop_Type = NewNamedMenu(&window, u"Pop_Type"_s);
    menuItem(Pop_Type, u"N52"_s, u"全部折叠"_s);
    menuItem(Pop_Type, u"N55"_s, u"全部展开"_s);
    menuItem(Pop_Type, u"N59"_s, u"设置分类及系列"_s);

    // The query side panel.
    auto *splitter = new QSplitter(&window);
    // A splitter takes in a child widget as soon as it is created with the splitter as parent.
    // This makes the query side pane 0 and the centre widget, created later, pane 1; the stretch
    // factor at the end depends on that order.
    querySide = named(new QSplitter(Qt::Vertical, splitter), u"QuerySidePanel"_s);
    PgCtrl_QryType = named(new QTabWidget(querySide), u"PgCtrl_QryType"_s);
    auto *typePage = named(new QWidget, u"TabSheet_Type"_s);
    auto *typeLayout = new QVBoxLayout;
    auto *navigationCaption = new QLabel(u"文件导航"_s, typePage);
    navigationCaption->setStyleSheet(u"font-weight: bold"_s);
    typeLayout->addWidget(navigationCaption);
    dxNavBar1 = named(new QListWidget(typePage), u"dxNavBar1"_s);
    for (const NavigationLink &link : navigationLinks()) {
        auto *item = new QListWidgetItem(QString::fromUtf8(link.caption), dxNavBar1);
        // The first user role holds the link's name and the next one its Tag. Readers of the list
        // must use the same two roles.
        item->setData(Qt::UserRole, QString::fromLatin1(link.name));
        item->setData(Qt::UserRole + 1, link.tag);
        item->setToolTip(QString::fromUtf8(link.caption));
        // A separator is a real row without flags, so it can be neither selected nor used, and it
        // is only 6 pixels high. Keeping it as a row makes the row number equal the index in
        // navigationLinks: rows 3 and 7 are separators and row 8 is still dxNavBar1Item8.
        if (!*link.name) {
            item->setFlags(Qt::NoItemFlags);
            item->setSizeHint(QSize(10, 6));
        }
    }
    typeLayout->addWidget(dxNavBar1, 3);
    cb_ShowOwnData = named(new QCheckBox(u"只显示自己的数据"_s, typePage), u"cb_ShowOwnData"_s);
    typeLayout->addWidget(cb_ShowOwnData);
    cxCheckListBox2 = named(new QListWidget(typePage), u"cxCheckListBox2"_s);
    typeLayout->addWidget(cxCheckListBox2, 2);
    PgCtrl_QryType->addTab(withLayout(typePage, typeLayout), u"类型"_s);
    auto *datePage = named(new QWidget, u"TabSheet_Date"_s);
    dateTrees = named(new QStackedWidget(datePage), u"cxPageControl_Date"_s);
    TreeView_Design = dateTree(dateTrees, u"TreeView_Design"_s);
    TreeView_Plate = dateTree(dateTrees, u"TreeView_Plate"_s);
    TreeView_Template = dateTree(dateTrees, u"TreeView_Template"_s);
    // Unlike a splitter, a stacked widget does not turn its children into pages by itself, so each
    // tree is added here. The order fixes the page indexes: 0 design, 1 plate, 2 template.
    for (QTreeWidget *tree : {TreeView_Design, TreeView_Plate, TreeView_Template})
        dateTrees->addWidget(tree);
    auto *dateLayout = new QVBoxLayout;
    dateLayout->addWidget(dateTrees);
    PgCtrl_QryType->addTab(withLayout(datePage, dateLayout), u"日期"_s);
    auto *kindPage = named(new QWidget, u"TabSheet_Kind"_s);
    dxDBTreeView1 = dateTree(kindPage, u"dxDBTreeView1"_s);
    // With this policy the tree opens no menu of its own and only emits
    // customContextMenuRequested.
    dxDBTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *kindLayout = new QVBoxLayout;
    kindLayout->addWidget(dxDBTreeView1);
    PgCtrl_QryType->addTab(withLayout(kindPage, kindLayout), u"分类"_s);
    PgCtrl_QryType->setMinimumWidth(190);

    // The pages of the functions.
    auto *centre = new QWidget(splitter);
    auto *centreLayout = new QVBoxLayout;
    // The page order is cxTabSheet2, cxTabSheet3, cxTabSheet8, that is 0, 1 and 2. There are four
    // function buttons but three pages, as the file list and the sheet list share cxTabSheet3 and
    // are switched by the inner cxPageControl2. A function's index is therefore not a page index.
    cxPageControl1 = named(new QStackedWidget(centre), u"cxPageControl1"_s);

    cxTabSheet2 = named(new QWidget, u"cxTabSheet2"_s);
    auto *messageLayout = new QVBoxLayout;
    auto *kinds = new QHBoxLayout;
    const QStringList kindCaptions{u"全部"_s, u"对话框方式"_s, u"MSN方式"_s, u"静默推送方式"_s};
    for (int tag = 0; tag < kindCaptions.size(); ++tag) {
        // The names count from 1 and the Tags from 0, so Img_1 has Tag 0 and sits at messageKinds
        // index 0.
        auto *kind = named(new QToolButton(cxTabSheet2), u"Img_"_s + QString::number(tag + 1), tag);
        kind->setText(kindCaptions.at(tag));
        kind->setCheckable(true);
        // Exclusiveness works among buttons with the same parent, so another auto-exclusive button
        // placed directly on cxTabSheet2 would join this group.
        kind->setAutoExclusive(true);
        kind->setChecked(tag == 0);
        kinds->addWidget(kind);
        messageKinds << kind;
    }
    kinds->addStretch();
    messageLayout->addLayout(kinds);
    // The two empty arguments stand where the file and sheet lists pass their card rows and
    // picture column; the message lists have neither.
    cxGrid8 = new BrowseListPane(u"cxGrid8"_s, dataSets.Qry_Msg, BrowseTableModel::Calculated::MessageColumns,
                                 {}, QString(), cxTabSheet2);
    messageLayout->addWidget(cxGrid8, 3);
    pastMessagesCaption = named(new QLabel(u"过往消息"_s, cxTabSheet2), u"dxDockPanel2"_s);
    pastMessagesCaption->setToolTip(u"过往消息"_s);
    messageLayout->addWidget(pastMessagesCaption);
    auto *past = new QHBoxLayout;
    dxNavBar2 = named(new QListWidget(cxTabSheet2), u"dxNavBar2"_s);
    const QStringList pastCaptions{u"全部"_s, u"最近三天"_s, u"最近一周"_s};
    for (int tag = 0; tag < pastCaptions.size(); ++tag) {
        auto *item = new QListWidgetItem(pastCaptions.at(tag), dxNavBar2);
        // The Tag goes into the same role as in dxNavBar1, but no name is stored, so these rows
        // are told apart by Tag or row only.
        item->setData(Qt::UserRole + 1, tag);
    }
    dxNavBar2->setFixedWidth(120);
    past->addWidget(dxNavBar2);
    cxGrid9 =
        new BrowseListPane(u"cxGrid9"_s, dataSets.Qry_MsgHistory,
                           BrowseTableModel::Calculated::PastMessageColumns, {}, QString(), cxTabSheet2);
    past->addWidget(cxGrid9);
    messageLayout->addLayout(past, 2);
    cxPageControl1->addWidget(withLayout(cxTabSheet2, messageLayout));

    cxTabSheet3 = named(new QWidget, u"cxTabSheet3"_s);
    auto *fileLayout = new QVBoxLayout;
    auto *tools = new QHBoxLayout;
    ToolBar2 = named(new QToolBar(cxTabSheet3), u"ToolBar2"_s);
    // The lambda reads the member ToolBar2, so the bar must exist before the first call. It sets
    // no Tag beyond the default 0.
    const auto toolButton = [this](const QString &name, const QString &caption) {
        auto *button = named(new QToolButton(ToolBar2), name);
        button->setText(caption);
        button->setToolTip(caption);
        ToolBar2->addWidget(button);
        return button;
    };
    tlBtn_Transfer = toolButton(u"tlBtn_Transfer"_s, u"转至四宫格"_s);
    tlBtn_ViewCard = toolButton(u"tlBtn_ViewCard"_s, u"预览图方式"_s);
    tlBtn_ViewRcrd = toolButton(u"tlBtn_ViewRcrd"_s, u"列表方式"_s);
    // This button must be the last one added when the next statement runs, because that statement
    // hides whichever action is last in the bar.
    tlBtn_DateFilter = toolButton(u"tlBtn_DateFilter"_s, u"按时间查询"_s);
    // Every link click hides it and nothing shows it again: it starts hidden.
    ToolBar2->actions().constLast()->setVisible(false);
    tlBtn_ViewCard->setCheckable(true);
    tlBtn_ViewRcrd->setCheckable(true);
    // A button group is exclusive by default, so checking one view button releases the other.
    // Neither is checked here, so the first view has to be set by other code.
    auto *views = new QButtonGroup(ToolBar2);
    views->addButton(tlBtn_ViewCard);
    views->addButton(tlBtn_ViewRcrd);
    tools->addWidget(ToolBar2);
    cxRadioGroup1 = named(new QWidget(cxTabSheet3), u"cxRadioGroup1"_s);
    auto *radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    // The radio buttons exclude each other because they share cxRadioGroup1 as parent. Their index
    // in radioItems follows this order, 0 to 2, and none is checked at first.
    for (const QString &caption : {u"未审核"_s, u"已审核"_s, u"全部"_s}) {
        auto *radio = new QRadioButton(caption, cxRadioGroup1);
        radios->addWidget(radio);
        radioItems << radio;
    }
    cxRadioGroup1->setLayout(radios);
    tools->addWidget(cxRadioGroup1);
    cxCheckBox9 = named(new QCheckBox(u"按事件分组"_s, cxTabSheet3), u"cxCheckBox9"_s);
    tools->addWidget(cxCheckBox9);
    tools->addStretch();
    fileLayout->addLayout(tools);
    cxGroupBox3 = named(new QWidget(cxTabSheet3), u"cxGroupBox3"_s);
    auto *result = new QHBoxLayout;
    result->setContentsMargins(4, 0, 4, 0);
    cxLabel5 = named(new QLabel(cxGroupBox3), u"cxLabel5"_s);
    result->addWidget(cxLabel5, 1);
    cxButton3 = named(new QPushButton(u"返回"_s, cxGroupBox3), u"cxButton3"_s);
    result->addWidget(cxButton3);
    cxGroupBox3->setLayout(result);
    // An explicit hide outlasts the showing of the parent, so the bar stays away until something
    // shows it by name.
    cxGroupBox3->hide();
    fileLayout->addWidget(cxGroupBox3);
    cxPageControl2 = named(new QStackedWidget(cxTabSheet3), u"cxPageControl2"_s);
    cxTabSheet4 = named(new QWidget, u"cxTabSheet4"_s);
    // The file pane and the sheet pane are set up alike, but each needs its own matching set: data
    // set, calculated columns, card rows, kind of clickable list and clickable column. When
    // copying a line from one to the other, change them all.
    cxGrid1 = new BrowseListPane(u"cxGrid1"_s, dataSets.ADOQuery3, BrowseTableModel::Calculated::FileColumns,
                                 CardColumnMask::fileCardRows(), u"iMinPicture"_s, cxTabSheet4);
    cxGrid1->setToolTip(u"注：可拖动文件(夹)用以上传文件；\r\n    只能上传符合已设扩展名的文件；\r\n    "
                        "可双击表格绑定任务"_s);
    cxGrid1->setClickableCells(GridCells::List::Files, u"cFileName"_s);
    PaneColumns::showOnly(cxGrid1, PaneColumns::fileList());
    auto *filesLayout = new QVBoxLayout;
    filesLayout->addWidget(cxGrid1);
    cxPageControl2->addWidget(withLayout(cxTabSheet4, filesLayout));
    cxTabSheet5 = named(new QWidget, u"cxTabSheet5"_s);
    cxGrid3 =
        new BrowseListPane(u"cxGrid3"_s, dataSets.Qry_Template, BrowseTableModel::Calculated::SheetColumns,
                           CardColumnMask::sheetCardRows(), u"iMinPicture"_s, cxTabSheet5);
    cxGrid3->setClickableCells(GridCells::List::Sheets, u"cTempleteNo"_s);
    PaneColumns::showOnly(cxGrid3, PaneColumns::sheetList());
    auto *sheetsLayout = new QVBoxLayout;
    sheetsLayout->addWidget(cxGrid3);
    cxPageControl2->addWidget(withLayout(cxTabSheet5, sheetsLayout));
    fileLayout->addWidget(cxPageControl2);
    cxPageControl1->addWidget(withLayout(cxTabSheet3, fileLayout));

    cxTabSheet8 = named(new QWidget, u"cxTabSheet8"_s);
    // This page gets only an empty layout with the common margins; its content can be added later
    // through that layout.
    cxPageControl1->addWidget(withLayout(cxTabSheet8, new QVBoxLayout));
    centreLayout->addWidget(cxPageControl1);

    // The paging bar.
    cxGroupBox6 = named(new QWidget(centre), u"cxGroupBox6"_s);
    auto *paging = new QHBoxLayout;
    // Equal stretches on both sides of the panel keep it centred in the bar.
    paging->addStretch();
    auto *panel = named(new QWidget(cxGroupBox6), u"Panel3"_s);
    auto *panelLayout = new QHBoxLayout;
    panelLayout->setContentsMargins(0, 0, 0, 0);
    cxLabel14 = named(new QLabel(u"10"_s, panel), u"cxLabel14"_s);
    cxLabel14->setCursor(Qt::PointingHandCursor);
    panelLayout->addWidget(cxLabel14);
    const QStringList arrows{u"|<"_s, u"<"_s, u">"_s, u">|"_s};
    const QStringList arrowNames{u"Img_First"_s, u"Img_Prior"_s, u"Img_Next"_s, u"Img_Last"_s};
    cxComboBox4 = named(new QComboBox(panel), u"cxComboBox4"_s);
    cxComboBox4->setMinimumWidth(80);
    pageList = PageListModel::install(*cxComboBox4);
    // All four arrows are created first and laid out afterwards, because the page selector stands
    // between the second and the third. Tag and list index agree: Img_Next has Tag 2 and is
    // pageImages.at(2).
    for (int tag = 0; tag < arrows.size(); ++tag) {
        auto *arrow = named(new QToolButton(panel), arrowNames.at(tag), tag);
        arrow->setText(arrows.at(tag));
        pageImages << arrow;
    }
    panelLayout->addWidget(pageImages.at(0));
    panelLayout->addWidget(pageImages.at(1));
    panelLayout->addWidget(cxComboBox4);
    panelLayout->addWidget(pageImages.at(2));
    panelLayout->addWidget(pageImages.at(3));
    btn_Locate = named(new QLineEdit(panel), u"btn_Locate"_s);
    btn_Locate->setFixedWidth(160);
    const QStringList locateCaptions{u"定位"_s, u"上一个"_s, u"下一个"_s};
    // This array is read with the caption's index, so it needs an icon for every caption, in the
    // same order.
    const QStyle::StandardPixmap locateIcons[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowLeft,
                                                  QStyle::SP_ArrowRight};
    // The first trailing action stands rightmost: added from the last, they read find,
    // previous, next.
    for (int button = 0; button < locateCaptions.size(); ++button)
        locateButtons << new QAction(btn_Locate->style()->standardIcon(locateIcons[button]),
                                     locateCaptions.at(button), btn_Locate);
    // The counter must be a signed type: it runs 2, 1, 0 and the loop ends at -1. The list is
    // filled by the loop before, so its indexes stay 0 find, 1 previous, 2 next although the
    // actions are added backwards.
    for (qsizetype button = locateButtons.size() - 1; button >= 0; --button) {
        btn_Locate->addAction(locateButtons.at(button), QLineEdit::TrailingPosition);
        locateButtons.at(button)->setToolTip(locateCaptions.at(button));
        // Only find is visible at first; previous and next stay hidden until they are switched on.
        locateButtons.at(button)->setVisible(button == 0);
    }
    panelLayout->addWidget(btn_Locate);
    cxLabel24 = named(new QLabel(u"更多条件↓"_s, panel), u"cxLabel24"_s);
    panelLayout->addWidget(cxLabel24);
    panel->setLayout(panelLayout);
    paging->addWidget(panel);
    paging->addStretch();
    paging->setContentsMargins(0, 0, 0, 0);
    cxGroupBox6->setLayout(paging);
    // The height is fixed at 27 pixels, which is why the margins of both nested layouts are set to
    // 0.
    cxGroupBox6->setFixedHeight(27);
    centreLayout->addWidget(cxGroupBox6);
    centre->setLayout(centreLayout);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    // Only pane 1 has a stretch factor, so when the window is resized the centre takes the change
    // and the query side keeps its width.
    splitter->setStretchFactor(1, 1);
    // The sizes act as proportions when they do not add up to the real width: the query side
    // starts with about a sixth, but not below the minimum of its contents.
    splitter->setSizes({200, 1000});
    window.setCentralWidget(splitter);

    // The column chooser.
    dxDockPanel3 = named(new QWidget(&window, Qt::Tool), u"dxDockPanel3"_s);
    dxDockPanel3->setWindowTitle(u"显示列设置"_s);
    auto *chooserLayout = new QVBoxLayout;
    cxCheckListBox3 = named(new QListWidget(dxDockPanel3), u"cxCheckListBox3"_s);
    chooserLayout->addWidget(cxCheckListBox3);
    cxButton8 = named(new QPushButton(u"确 定(&O)"_s, dxDockPanel3), u"cxButton8"_s);
    chooserLayout->addWidget(cxButton8);
    dxDockPanel3->setLayout(chooserLayout);
}
