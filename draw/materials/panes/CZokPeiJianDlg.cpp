/*
 * Runs a panel with two modes that share one area: image mode pages through material pictures from
 * the database, graphic mode through the parts of a fastener group. SetShowMode is the hub, which
 * switches the controls and then counts and loads the first page. Counting comes before loading
 * throughout, because the count functions reset the page number and set the limits that the load
 * functions and page buttons rely on. A picture click finds the bound part in m_groups and passes
 * a copy with its material to the part-load tool. m_pCurGroup and the previews point into
 * m_groups, so they have to be cleared before that list is released.
 */
#include "CZokPeiJianDlg.h"

#include "CFastenerManageDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CPictureButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/materials/MaterialContext.h"
#include "draw/materials/MaterialRecords.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/PartLoadHandOver.h"
#include "draw/resources/tools/PartSaveHandOver.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QButtonGroup>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The frames of the eight part views, slot by slot.
constexpr int PartFrameIds[CZokPeiJianDlg::PartsPerPage] = {1136, 1138, 1140, 1142, 1144, 1145, 1146, 1147};

// Position and size are in dialog units, not pixels, as in the two helpers that follow.
QFrame *Frame(QWidget *parent, int id, int x, int y, int w, int h)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    SetControlId(frame, id);
    PlaceInDialogUnits(frame, x, y, w, h);
    return frame;
}

template <class Control> Control *Placed(Control *control, int id, int x, int y, int w, int h)
{
    SetControlId(control, id);
    PlaceInDialogUnits(control, x, y, w, h);
    return control;
}

QTreeWidget *Tree(QWidget *parent, int id, int x, int y, int w, int h)
{
    auto *tree = Placed(new QTreeWidget(parent), id, x, y, w, h);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    return tree;
}

// The tip of a material picture: the labelled columns of its row, one a line.
QString PictureTip(CSQLDataSetBase &data, bool withBinding)
{
    struct Line
    {
        int text;
        const char *column;
    };
    // The order of this table is the order of the lines in the tip; each entry pairs a label's
    // text number with the column printed after it.
    static constexpr Line lines[] = {
        {62018, "cMaterialName"},  {62017, "cMaterialNo"}, {62016, "cUnit"},     {62015, "cLength"},
        {62014, "cThickness"},     {62013, "cKWeight"},    {62012, "cColor"},    {62011, "cSetupMode"},
        {62010, "cContainerName"}, {62009, "cPartName"},   {62008, "cTypeName"}, {62007, "cNewPantoneNo"},
    };
    QStringList tip;
    for (const Line &line : lines) {
        // Without binding, the two lines for group and part are left out. The fitting buttons use
        // this form, as they take both names from the panel and not from the row.
        if (!withBinding && (line.text == 62010 || line.text == 62009))
            continue;
        tip << MaterialText(line.text) + data.GetFieldValue(QLatin1String(line.column));
    }
    return tip.join(QStringLiteral("\r\n"));
}

// The static local keeps the menu from being registered again by a second panel.
void RegisterGroupMenu()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CZokPeiJianDlg::GroupMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("扣具"));
            SetCommandId(popup->addAction(QStringLiteral("新增扣具")), CZokPeiJianDlg::NewFastenerCommand);
            SetCommandId(popup->addAction(QStringLiteral("扣具管理")),
                         CZokPeiJianDlg::ManageFastenersCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CZokPeiJianDlg::CZokPeiJianDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host), m_panes(panes)
{
    RegisterGroupMenu();
    RegisterMenus();
    // Plain widget flags let the panel lie inside its parent instead of opening as a window of its
    // own.
    setWindowFlags(Qt::Widget);
    setProperty("runtimeClass", QStringLiteral("CZokPeiJianDlg"));
    PlaceInDialogUnits(this, 0, 0, 100, 440);
    CreateControls();
}

CZokPeiJianDlg::~CZokPeiJianDlg()
{
    // The previews show parts of the group list, which goes before them.
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    // The active preview is shared by the whole program, so it is reset just when it is one of
    // this panel's views; an active preview elsewhere stays active.
    for (CQoPartPreviewView *view : m_partViews) {
        view->SetPartDatas(nullptr);
        if (view == active)
            CQoPartPreviewView::SetActivePreview(nullptr);
    }
    m_pBigPreview->SetPartDatas(nullptr);
}

void CZokPeiJianDlg::CreateControls()
{
    for (int slot = 0; slot < PartsPerPage; ++slot) {
        // Two columns, filled row by row: slot 5 lies at x = (5 % 2) * 50 = 50 and y = (5 / 2) *
        // 50 = 100. The view is one unit smaller than its frame on every side, so the frame's
        // border stays visible.
        const int x = (slot % 2) * 50, y = (slot / 2) * 50;
        m_partFrames[size_t(slot)] = Frame(this, PartFrameIds[slot], x, y, 50, 50);
        auto *view = new CQoPartPreviewView(m_host, this);
        PlaceInDialogUnits(view, x + 1, y + 1, 48, 48);
        m_partViews[size_t(slot)] = view;
        AnchorControl(m_partFrames[size_t(slot)], slot % 2 ? 2 : 1, slot % 2 ? 3 : 2);
        AnchorControl(view, slot % 2 ? 2 : 1, slot % 2 ? 3 : 2);
    }
    // The material area and its buttons cover the same place as the part views above. Both sets
    // exist all the time, and ShowControlsOfMode decides which one is seen.
    m_materialArea = Frame(this, 1162, 0, 0, 100, 200);
    AnchorControl(m_materialArea, 1, 3);
    for (int slot = 0; slot < PicturesPerPage; ++slot) {
        // The id is the first id plus the slot, and OnPictureClicked subtracts it again to find
        // the button.
        auto *button = new CPictureButton(this, FirstMaterialButton + slot);
        PlaceInDialogUnits(button, (slot % 2) * 50 + 1, (slot / 2) * 50 + 1, 48, 48);
        AnchorControl(button, slot % 2 ? 2 : 1, slot % 2 ? 3 : 2);
        button->hide();
        m_matButtons[size_t(slot)] = button;
    }
    auto *prev = Placed(new QPushButton(QStringLiteral(">>>R"), this), PrevPageButton, 1, 199, 49, 14);
    auto *next = Placed(new QPushButton(QStringLiteral("L<<<"), this), NextPageButton, 50, 199, 49, 14);
    AnchorControl(prev, 2, 3);
    AnchorControl(next, 1, 2);
    prev->hide();
    next->hide();
    connect(prev, &QPushButton::clicked, this, &CZokPeiJianDlg::OnPrevPage);
    connect(next, &QPushButton::clicked, this, &CZokPeiJianDlg::OnNextPage);

    m_previewFrame = Frame(this, 1148, 0, 213, 100, 60);
    AnchorControl(m_previewFrame, 1, 3);
    m_pBigPreview = new CQoPartPreviewView(m_host, this);
    m_pBigPreview->m_bDisplayOnly = 1;
    PlaceInDialogUnits(m_pBigPreview, 1, 214, 98, 58);
    AnchorControl(m_pBigPreview, 1, 3);
    // This frame and its buttons share their place with the big preview: the preview belongs to
    // image mode, the fittings to graphic mode.
    m_fittingArea = Frame(this, 1164, 0, 213, 100, 60);
    AnchorControl(m_fittingArea, 1, 3);
    for (int slot = 0; slot < FittingsPerPage; ++slot) {
        auto *button = new CPictureButton(this, FirstFittingButton + slot);
        PlaceInDialogUnits(button, slot * 25 + 1, 214, 23, 58);
        AnchorControl(button, 1, 3);
        button->hide();
        m_fitButtons[size_t(slot)] = button;
    }
    auto *nextFit = Placed(new QPushButton(QStringLiteral("<<<<<"), this), NextFittingButton, 0, 273, 50, 10);
    auto *prevFit =
        Placed(new QPushButton(QStringLiteral(">>>>>"), this), PrevFittingButton, 50, 273, 50, 10);
    AnchorControl(nextFit, 1, 2);
    AnchorControl(prevFit, 2, 3);
    nextFit->hide();
    prevFit->hide();
    connect(nextFit, &QPushButton::clicked, this, &CZokPeiJianDlg::OnNextFittingPage);
    connect(prevFit, &QPushButton::clicked, this, &CZokPeiJianDlg::OnPrevFittingPage);

    // The group tree runs from 283 to 427. The category tree ends at the same height but starts at
    // 305, which leaves room for the source radios that are shown with it in image mode.
    m_groupTree = Tree(this, GroupTree, 0, 283, 100, 144);
    AnchorControl(m_groupTree, 1, 9);
    connect(m_groupTree, &QTreeWidget::currentItemChanged, this, &CZokPeiJianDlg::OnSelChangedGroupTree);
    m_groupTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_groupTree, &QTreeWidget::customContextMenuRequested, this, &CZokPeiJianDlg::OnRClickGroupTree);
    // Radio buttons with the same parent exclude one another by default. The separate button
    // groups keep the choice of source and the choice of mode independent, so that ticking one
    // does not untick the other.
    auto *sources = new QButtonGroup(this);
    const std::tuple<int, const char *, int, int> radios[] = {{BasicSourceRadio, "基础物料", 0, 284},
                                                              {ThemeSourceRadio, "当前主题", 53, 284},
                                                              {ThemeColourSourceRadio, "主题颜色", 0, 294}};
    for (const auto &[id, text, x, y] : radios)
        sources->addButton(Placed(new QRadioButton(QString::fromUtf8(text), this), id, x, y, 47, 10), id);
    auto *sync = Placed(new QPushButton(this), ThemeSyncButton, 72, 293, 26, 12);
    sync->setToolTip(MaterialText(62102));
    connect(sync, &QPushButton::clicked, this, &CZokPeiJianDlg::OnSyncThemeButton);
    // The handlers hang on clicked, which setChecked does not emit. ShowSource and
    // ShowControlsOfMode can therefore tick a radio without starting its handler again.
    connect(static_cast<QRadioButton *>(FindControl(this, ThemeColourSourceRadio)), &QRadioButton::clicked,
            this, &CZokPeiJianDlg::OnThemeColours);
    connect(static_cast<QRadioButton *>(FindControl(this, BasicSourceRadio)), &QRadioButton::clicked, this,
            &CZokPeiJianDlg::OnBasicMaterials);
    connect(static_cast<QRadioButton *>(FindControl(this, ThemeSourceRadio)), &QRadioButton::clicked, this,
            &CZokPeiJianDlg::OnCurrentTheme);
    m_categoryTree = Tree(this, CategoryTree, 0, 305, 100, 122);
    AnchorControl(m_categoryTree, 1, 9);
    connect(m_categoryTree, &QTreeWidget::currentItemChanged, this,
            &CZokPeiJianDlg::OnSelChangedCategoryTree);
    m_categoryTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_categoryTree, &QTreeWidget::customContextMenuRequested, this,
            &CZokPeiJianDlg::OnRClickTypeTree);

    auto *modes = new QButtonGroup(this);
    auto *image = Placed(new QRadioButton(QStringLiteral(" 图像 "), this), ImageModeRadio, 5, 428, 45, 10);
    auto *graphic =
        Placed(new QRadioButton(QStringLiteral(" 图形 "), this), GraphicModeRadio, 55, 428, 45, 10);
    modes->addButton(image);
    modes->addButton(graphic);
    AnchorControl(image, 7, 8);
    AnchorControl(graphic, 8, 9);
    connect(image, &QRadioButton::clicked, this, [this] { SetShowMode(ImageMode); });
    connect(graphic, &QRadioButton::clicked, this, [this] { SetShowMode(GraphicMode); });
    // The right button's release anywhere on the panel opens the menu of what lies there.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // Until a mode is chosen the panel shows its empty trees and frames.
    for (CQoPartPreviewView *view : m_partViews)
        view->hide();
    m_pBigPreview->hide();
    m_groupTree->hide();
}

bool CZokPeiJianDlg::OnInitDialog()
{
    return CResizableDialog::OnInitDialog();
}

void CZokPeiJianDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    for (CPictureButton *button : m_matButtons)
        button->update();
    for (CPictureButton *button : m_fitButtons)
        button->update();
}

// A picture button reports its click with its control id in wParam; other messages go on to the
// base class.
void CZokPeiJianDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_PICTURE_CLICKED) {
        OnPictureClicked(int(wParam));
        return;
    }
    CResizableDialog::OnControlNotify(message, wParam, lParam);
}

// Sets visibility from m_nShowMode alone, so the mode has to be assigned before the call. Material
// buttons are hidden here for graphic mode but not shown for image mode, since FillPictureButtons
// shows the ones that received a row. The page buttons are left to the count functions.
void CZokPeiJianDlg::ShowControlsOfMode()
{
    const bool image = m_nShowMode == ImageMode;
    for (int slot = 0; slot < PartsPerPage; ++slot) {
        m_partFrames[size_t(slot)]->setVisible(!image);
        m_partViews[size_t(slot)]->setVisible(!image);
    }
    if (!image)
        for (CPictureButton *button : m_matButtons)
            button->hide();
    m_materialArea->setVisible(image);
    // A fitting button without content stays hidden in graphic mode too.
    for (CPictureButton *button : m_fitButtons)
        button->setVisible(!image && button->m_bHasContent);
    m_previewFrame->setVisible(image);
    m_pBigPreview->setVisible(image);
    m_fittingArea->setVisible(!image);
    m_categoryTree->setVisible(image);
    m_groupTree->setVisible(!image);
    FindControl(this, NextFittingButton)->hide();
    FindControl(this, PrevFittingButton)->hide();
    for (int id : {BasicSourceRadio, ThemeSourceRadio, ThemeColourSourceRadio, ThemeSyncButton})
        FindControl(this, id)->setVisible(image);
    static_cast<QRadioButton *>(FindControl(this, image ? ImageModeRadio : GraphicModeRadio))
        ->setChecked(true);
}

// Switches the mode and fills it from its first page; a value that is neither mode changes
// nothing. Calling it with the present mode serves as a refresh, which is how the source handlers
// and ReloadGroups use it.
void CZokPeiJianDlg::SetShowMode(int mode)
{
    if (mode == ImageMode) {
        m_strLoadedGroup.clear();
        m_strLoadedPart.clear();
        m_nShowMode = ImageMode;
        m_nMatPage = 0;
        ShowControlsOfMode();
        // The basic source derives its condition from the category selected now. The theme sources
        // keep the condition that their own handlers have set.
        if (m_nMaterialSource == 0) {
            m_categoryTree->setCurrentItem(m_categoryTree->currentItem());
            BuildCategoryCondition();
        }
        if (!m_strMatCond.IsEmpty() || m_nMaterialSource == 1) {
            CountMaterialPictures();
            LoadMaterialPicturePage();
        }
    } else if (mode == GraphicMode) {
        m_nShowMode = GraphicMode;
        ShowControlsOfMode();
        // The list has to be loaded before the tree is filled from it. Filling selects the first
        // group, whose handler already counts and shows its parts. The two calls after it are
        // needed for an empty list, where that handler does not run and the old parts and page
        // buttons would remain.
        LoadGroupsOnce();
        FillGroupTree();
        CountGroupParts();
        ShowPartPage(m_pCurGroup);
    }
}

void CZokPeiJianDlg::LoadGroupsOnce()
{
    // The group list is read the first time a mode or a pick needs it.
    if (!m_bGroupsLoaded) {
        m_groups.LoadContainers();
        m_bGroupsLoaded = true;
    }
}

// Reads the group files anew. The views, the big preview and m_pCurGroup are cleared first,
// because they point at parts and groups that ReleaseContainerDatas is about to drop. Mode 0 keeps
// the present mode; another value switches to it.
void CZokPeiJianDlg::ReloadGroups(int mode)
{
    ShowPartPage(nullptr);
    ShowPartInPreview(QString(), QString(), nullptr);
    m_pCurGroup = nullptr;
    m_groups.ReleaseContainerDatas();
    m_groups.LoadContainers();
    m_bGroupsLoaded = true;
    SetShowMode(mode == 0 ? m_nShowMode : mode);
}

// The position in ids is the source number: 0 for the basic materials, 1 for the current theme, 2
// for the theme colours.
void CZokPeiJianDlg::ShowSource(int source)
{
    m_nMaterialSource = source;
    const int ids[] = {BasicSourceRadio, ThemeSourceRadio, ThemeColourSourceRadio};
    for (int index = 0; index < 3; ++index)
        static_cast<QRadioButton *>(FindControl(this, ids[index]))->setChecked(index == source);
}

void CZokPeiJianDlg::OnBasicMaterials()
{
    // The source is set first, because ReloadCategoryTree leaves the tree empty unless the source
    // is 0.
    ShowSource(0);
    m_strPickedTheme.clear();
    m_strMatCond = m_strSavedCond;
    m_strSavedCond = MaterialCondition();
    ReloadCategoryTree();
    SetShowMode(m_nShowMode);
    m_categoryTree->setEnabled(true);
}

void CZokPeiJianDlg::OnCurrentTheme()
{
    ShowSource(1);
    m_strSavedCond = m_strMatCond;
    m_strMatCond = MaterialCondition::All();
    SetShowMode(m_nShowMode);
    // The tree is disabled as the theme now decides the pictures. EnableThemeFilter tests this
    // state too, and does not rebuild the condition from a disabled tree.
    m_categoryTree->setEnabled(false);
}

void CZokPeiJianDlg::OnThemeColours()
{
    ShowSource(2);
    m_strPickedTheme.clear();
    m_strSavedCond = m_strMatCond;
    m_strMatCond = MaterialCondition::All();
    FillThemeTree();
    SetShowMode(m_nShowMode);
    m_categoryTree->setEnabled(true);
}

// Builds a two-level tree, types above and their themes below. Signals stay blocked to the end of
// the function, so neither clearing nor filling runs the selection handler and no theme counts as
// picked. Without a context the tree is left empty.
void CZokPeiJianDlg::FillThemeTree()
{
    const QSignalBlocker blocker(m_categoryTree);
    m_categoryTree->clear();
    m_themeTypes.clear();
    m_themeKeys.clear();
    if (!m_pContext)
        return;
    CSQLDataSetBase &data = m_pContext->DataSet();
    // A theme without type is listed under the empty type.
    if (data.ExecSql(QStringLiteral(
            "SELECT COALESCE(cType, '') AS cType FROM FashionManage ORDER BY cType, cTheme"))) {
        // The query gives one row per theme, so a type comes up repeatedly and is kept once. All
        // types are collected and the result closed before the themes are read, because the same
        // data set runs the next queries.
        for (data.MoveFirst(); !data.IsEof(); data.MoveNext()) {
            const QString type = data.GetFieldValue(QStringLiteral("cType"));
            if (!m_themeTypes.contains(type))
                m_themeTypes << type;
        }
        data.Close();
    }
    int number = 1;
    for (const QString &type : std::as_const(m_themeTypes)) {
        auto *typeItem = new QTreeWidgetItem(m_categoryTree, QStringList{type});
        // A type whose themes cannot be read is skipped; the later types still get theirs.
        if (!data.ExecSql(
                QStringLiteral("SELECT MID, cTheme FROM FashionManage WHERE COALESCE(cType, '') = ? ORDER BY "
                               "cTheme"),
                SqlParameters(QVariantList{type})))
            continue;
        for (data.MoveFirst(); !data.IsEof(); data.MoveNext()) {
            m_themeKeys << data.GetFieldValue(QStringLiteral("MID"));
            auto *theme =
                new QTreeWidgetItem(typeItem, QStringList{data.GetFieldValue(QStringLiteral("cTheme"))});
            // Numbers run on across the types in step with m_themeKeys, so theme n has its key at
            // n - 1. If the first type has two themes, the first theme of the second type gets
            // number 3 and key index 2. Starting at 1 keeps 0 free for rows that carry no number.
            theme->setData(0, Qt::UserRole, number++);
        }
        data.Close();
    }
}

// The tip follows the state: text 62103 while on, 62102 while off, which is also the tip the
// button is created with.
void CZokPeiJianDlg::OnSyncThemeButton()
{
    m_bSyncTheme = m_bSyncTheme ? 0 : 1;
    FindControl(this, ThemeSyncButton)->setToolTip(MaterialText(m_bSyncTheme ? 62103 : 62102));
}

// Switches the restriction to the active drawing's theme on or off. Switching on saves the present
// condition and replaces it by All(); switching off restores the saved one and empties the store,
// so that the next switching on can save again.
void CZokPeiJianDlg::EnableThemeFilter(int enable)
{
    FindControl(this, ThemeSourceRadio)->setEnabled(enable != 0);
    if (enable) {
        if (m_pContext && m_pContext->HasActiveDocument())
            m_strDocTheme = m_pContext->ActiveDesignTaskKey();
        // A condition already saved stays: a second drawing of a theme in a row keeps the
        // basic library's category.
        if (m_strSavedCond.IsEmpty())
            m_strSavedCond = m_strMatCond;
        m_strMatCond = MaterialCondition::All();
    } else {
        m_strDocTheme.clear();
        m_strMatCond = m_strSavedCond;
        m_strSavedCond = MaterialCondition();
    }
    // With the basic source and an enabled tree, the condition just set gives way to that of the
    // selected category. Otherwise it stays as assigned above.
    if (m_categoryTree->isEnabled() && m_nMaterialSource != 2)
        BuildCategoryCondition();
}

// Empties the tree for every source and refills it for the basic one. All categories are read into
// m_matTypes first, then those without a parent become top items and each draws in its children
// from that list.
void CZokPeiJianDlg::ReloadCategoryTree()
{
    QSignalBlocker blocker(m_categoryTree);
    m_categoryTree->clear();
    m_matTypes.clear();
    if (m_nMaterialSource != 0 || !m_pContext)
        return;
    CSQLDataSetBase &data = m_pContext->DataSet();
    if (data.ExecSql(QStringLiteral("SELECT MID, cTypeName, cParentCode FROM JqMaterialType WHERE cType = ? "
                                    "ORDER BY cTypeNo"),
                     SqlParameters(QVariantList{QStringLiteral("Hardware")}))) {
        for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
            m_matTypes.append({data.GetFieldValue(QStringLiteral("MID")),
                               data.GetFieldValue(QStringLiteral("cTypeName")),
                               data.GetFieldValue(QStringLiteral("cParentCode"))});
        data.Close();
    }
    for (const MaterialType &type : std::as_const(m_matTypes)) {
        if (!type.parent.isEmpty())
            continue;
        auto *item = new QTreeWidgetItem(m_categoryTree, QStringList{type.name});
        item->setData(0, Qt::UserRole, type.key);
        QStringList path{type.key};
        InsertChildCategories(item, path);
    }
    // Signals are let through again before the first category is selected. That selection runs
    // OnSelChangedCategoryTree, which builds the condition and, in image mode, loads the first
    // page.
    blocker.unblock();
    if (m_categoryTree->topLevelItemCount() > 0)
        m_categoryTree->setCurrentItem(m_categoryTree->topLevelItem(0));
}

// Adds the children of an item by searching the whole list for its key as parent, then goes down
// into each of them. The path holds the keys from the top category to this item.
void CZokPeiJianDlg::InsertChildCategories(QTreeWidgetItem *item, QStringList &path)
{
    const QString key = item->data(0, Qt::UserRole).toString();
    for (const MaterialType &type : std::as_const(m_matTypes)) {
        // A category that names one of its own ancestors as parent ends the branch.
        if (type.parent != key || path.contains(type.key))
            continue;
        auto *child = new QTreeWidgetItem(item, QStringList{type.name});
        child->setData(0, Qt::UserRole, type.key);
        path.append(type.key);
        InsertChildCategories(child, path);
        // The child's key is taken off again, so that the next sibling is tested against its own
        // ancestors and not against this branch.
        path.removeLast();
    }
}

// The same tree serves two sources. For the theme colours it picks a theme, for the basic
// materials a category; with the current theme a selection has no effect.
void CZokPeiJianDlg::OnSelChangedCategoryTree()
{
    if (m_nMaterialSource == 2) {
        const QTreeWidgetItem *item = m_categoryTree->currentItem();
        const QTreeWidgetItem *type = item ? item->parent() : nullptr;
        const int number = type ? item->data(0, Qt::UserRole).toInt() : 0;
        // A type row gives number 0 and so an empty theme. For a theme, the range test guards the
        // step from the one-based number to the zero-based key.
        m_strPickedTheme = number >= 1 && number <= m_themeKeys.size() ? m_themeKeys[number - 1] : QString();
        if (m_nShowMode == ImageMode) {
            CountMaterialPictures();
            LoadMaterialPicturePage();
        }
        // With syncing on, a picked theme is also reported to the context, by the position of its
        // type and its position within that type. Picking a type row reports nothing.
        if (m_bSyncTheme && type && m_pContext)
            m_pContext->SetCurrentThemePosition(
                m_categoryTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(type)),
                type->indexOfChild(const_cast<QTreeWidgetItem *>(item)));
        return;
    }
    if (m_nMaterialSource != 0)
        return;
    BuildCategoryCondition();
    if (!m_strMatCond.IsEmpty() && m_nShowMode == ImageMode) {
        CountMaterialPictures();
        LoadMaterialPicturePage();
    }
}

// Turns the selected item into up to three category names, found by how many ancestors it has. A
// second-level item "Metal" under "Buckles" gives big "Buckles", middle "Metal" and an empty small
// type. Without a selection the condition stays empty, which callers test before they load.
void CZokPeiJianDlg::BuildCategoryCondition()
{
    m_strBigType.clear();
    m_strMiddleType.clear();
    m_strSmallType.clear();
    m_strMatCond = MaterialCondition();
    const QTreeWidgetItem *item = m_categoryTree->currentItem();
    if (!item)
        return;
    const QTreeWidgetItem *parent = item->parent();
    const QTreeWidgetItem *grand = parent ? parent->parent() : nullptr;
    if (!parent) {
        m_strBigType = item->text(0);
    } else if (!grand) {
        m_strBigType = parent->text(0);
        m_strMiddleType = item->text(0);
    } else {
        m_strBigType = grand->text(0);
        m_strMiddleType = parent->text(0);
        m_strSmallType = item->text(0);
    }
    m_strMatCond = MaterialCondition::Category(m_strBigType, m_strMiddleType, m_strSmallType);
}

// Counts the matching pictures and goes back to page 0, so it belongs before
// LoadMaterialPicturePage whenever the condition or theme changes, but not when turning a page.
// Without a context or condition it leaves count and page as they were.
void CZokPeiJianDlg::CountMaterialPictures()
{
    if (!m_pContext || m_strMatCond.IsEmpty())
        return;
    m_nItemCount = MaterialPanelQueries::Count(
        m_pContext->DataSet(),
        MaterialPanelQueries::CountMaterialPictures(m_strMatCond, FilterTheme(), ThemeFiltered()));
    m_nMatLastPage = MaterialPanelQueries::LastPage(m_nItemCount, PicturesPerPage);
    m_nMatPage = 0;
    FindControl(this, PrevPageButton)->hide();
    FindControl(this, NextPageButton)->setVisible(m_nItemCount > PicturesPerPage);
}

// Shows page m_nMatPage of the pictures, using the count taken before. Buttons and big preview are
// emptied first, so slots beyond the last picture stay hidden.
void CZokPeiJianDlg::LoadMaterialPicturePage()
{
    // The selection has to be dropped here: SelectButton ignores a button that is already
    // selected, and the first button is selected anew below.
    if (m_pSelMatButton) {
        m_pSelMatButton->m_bSelected = false;
        m_pSelMatButton->update();
        m_pSelMatButton = nullptr;
    }
    for (CPictureButton *button : m_matButtons) {
        button->Clear();
        button->hide();
    }
    ShowPartInPreview(QString(), QString(), nullptr);
    if (!m_pContext)
        return;
    if (m_strMatCond.IsEmpty() && m_nMaterialSource == 0)
        BuildCategoryCondition();
    // Limits the page to what the count leaves. If a page held 8 and 11 pictures were counted,
    // page 1 would show min(8, 11 - 8) = 3; the lower bound of 0 covers a page past the end.
    const int shown = std::max(0, std::min(PicturesPerPage, m_nItemCount - m_nMatPage * PicturesPerPage));
    FillPictureButtons(MaterialPanelQueries::MaterialPicturePage(m_strMatCond, FilterTheme(), ThemeFiltered(),
                                                                 m_nMatPage, PicturesPerPage),
                       m_matButtons.data(), PicturesPerPage, shown, true);
    // The first picture is treated as if clicked, so loading or turning a page also previews its
    // bound part and hands it to the part-load tool.
    if (m_matButtons[0]->m_bHasContent) {
        SelectButton(m_pSelMatButton, m_matButtons[0]);
        OnPictureClicked(m_matButtons[0]->GetDlgCtrlID());
    }
}

// Fills buttons from the rows of a page and stops at the first limit reached: capacity, shown or
// the end of the rows. The caller has to clear the buttons and check m_pContext beforehand. False
// means the statement failed and the buttons were not touched.
bool CZokPeiJianDlg::FillPictureButtons(const PanelStatement &page, CPictureButton *const *buttons,
                                        int capacity, int shown, bool withBinding)
{
    CSQLDataSetBase &data = m_pContext->DataSet();
    if (!data.ExecSql(page.sql, SqlParameters(page.values)))
        return false;
    data.MoveFirst();
    for (int slot = 0; slot < capacity && slot < shown && !data.IsEof(); ++slot, data.MoveNext()) {
        CPictureButton *button = buttons[slot];
        std::unique_ptr<MemoryStream> stream;
        data.DaoReadSteamFromDatabase(QStringLiteral("iPicture"), stream);
        // A row without a picture still gets a button, with empty picture data, so that its
        // material can be chosen.
        button->SetPicture(stream ? stream->data() : QByteArray());
        button->m_strMaterialKey = data.GetFieldValue(QStringLiteral("cMaterialMID"));
        if (withBinding) {
            button->m_strGroupName = data.GetFieldValue(QStringLiteral("cContainerName"));
            button->m_strPartName = data.GetFieldValue(QStringLiteral("cPartName"));
        } else {
            // The fittings on view all belong to one part, so its names come from the panel.
            button->m_strGroupName = m_strFitGroup;
            button->m_strPartName = m_strFitPart;
        }
        button->m_bHasContent = true;
        button->setToolTip(PictureTip(data, withBinding));
        button->show();
    }
    data.Close();
    return true;
}

// Keeps at most one button of a set marked. The first parameter is a reference to the member that
// holds the selection, so the material and the fitting buttons share this code with separate
// selections.
void CZokPeiJianDlg::SelectButton(CPictureButton *&selected, CPictureButton *button)
{
    if (selected == button)
        return;
    if (selected) {
        selected->m_bSelected = false;
        selected->update();
    }
    selected = button;
    button->m_bSelected = true;
    button->update();
}

// The id is accepted in the range that fits the present mode, and anything else ends at the test
// for a button below. In image mode the preview is emptied first, so a picture without a bound
// part does not leave the previous part on show.
void CZokPeiJianDlg::OnPictureClicked(int controlId)
{
    CPictureButton *button = nullptr;
    if (m_nShowMode == ImageMode && controlId >= FirstMaterialButton &&
        controlId < FirstMaterialButton + PicturesPerPage) {
        ShowPartInPreview(QString(), QString(), nullptr);
        button = m_matButtons[size_t(controlId - FirstMaterialButton)];
        SelectButton(m_pSelMatButton, button);
    } else if (m_nShowMode == GraphicMode && controlId >= FirstFittingButton &&
               controlId < FirstFittingButton + FittingsPerPage) {
        button = m_fitButtons[size_t(controlId - FirstFittingButton)];
        SelectButton(m_pSelFitButton, button);
    }
    if (!button || button->m_strGroupName.isEmpty() || button->m_strPartName.isEmpty())
        return;
    SelectGroupByName(button->m_strGroupName);
    if (CZqPartDatas *part = FindPart(button->m_strGroupName, button->m_strPartName)) {
        ShowPartInPreview(button->m_strGroupName, button->m_strPartName, part);
        LoadPartIntoTool(button->m_strGroupName, button->m_strPartName, button->m_strMaterialKey);
    }
}

// Returns a pointer into the group list, valid until ReloadGroups releases it, or null. The first
// group with the name decides: if it lacks the part, the search ends there.
CZqPartDatas *CZokPeiJianDlg::FindPart(const QString &group, const QString &part)
{
    LoadGroupsOnce();
    for (int index = 0; index < m_groups.GetContainerNum(); ++index) {
        CQoPartFile *container = m_groups.GetContainerPtr(index);
        if (container->GetContainerName() != group)
            continue;
        for (int at = 0; at < container->GetPartNum(); ++at)
            if (container->GetPartPtr(at)->GetPartName() == part)
                return container->GetPartPtr(at);
        return nullptr;
    }
    return nullptr;
}

// Sets m_pCurGroup without moving the selection in the tree. An empty name clears the current
// group, while a name that no group has leaves the earlier one in place.
void CZokPeiJianDlg::SelectGroupByName(const QString &name)
{
    if (name.isEmpty()) {
        m_pCurGroup = nullptr;
        return;
    }
    LoadGroupsOnce();
    for (int index = 0; index < m_groups.GetContainerNum(); ++index)
        if (m_groups.GetContainerPtr(index)->GetContainerName() == name) {
            m_pCurGroup = m_groups.GetContainerPtr(index);
            return;
        }
}

// Null data empties the preview and removes its tip.
void CZokPeiJianDlg::ShowPartInPreview(const QString &group, const QString &part, CZqPartDatas *data)
{
    m_pBigPreview->SetPartDatas(data);
    m_pBigPreview->m_strGroupName = group;
    m_pBigPreview->m_strPartName = part;
    m_pBigPreview->setToolTip(
        data ? MaterialText(62005) + part + QStringLiteral("\r\n") + MaterialText(62006) + group : QString());
    m_pBigPreview->update();
}

// Hands a part to the part-load tool and then brings the panel's state into line with the mode.
// The second half runs even if no part was found.
void CZokPeiJianDlg::LoadPartIntoTool(const QString &group, const QString &part, const QString &material)
{
    CZqPartDatas *found = group.isEmpty() || part.isEmpty() ? nullptr : FindPart(group, part);
    if (found) {
        SelectGroupByName(group);
        // A failed switch is reported when there is a drawing; without one it passes silently.
        if (!SwitchToPartLoadView(m_panes) && m_panes.ActiveDrawing())
            AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to load part"), MB_OK);
        // The material is attached to a copy, so the part kept in the group is not changed by what
        // was clicked.
        CZqPartDatas copy(*found);
        m_strLoadedGroup = group;
        m_strLoadedPart = part;
        AttachMaterialToPart(copy, material);
        // Another part starts without zoom; the same part keeps the steps collected.
        if (copy.GetContainerName() != m_strToolGroup || copy.GetPartName() != m_strToolPart) {
            m_nZoomSteps = 0;
            m_strToolGroup = copy.GetContainerName();
            m_strToolPart = copy.GetPartName();
        }
        PartHandOver handOver;
        handOver.part = &copy;
        handOver.placeMode = 2;
        // The step counter is a member and not a local, because the tool goes on counting in it
        // after this call, while the part itself is handed over as a local copy.
        handOver.zoomSteps = &m_nZoomSteps;
        HandPartToLoadTool(m_panes, handOver);
    }
    if (m_nShowMode == ImageMode) {
        m_strLoadedGroup.clear();
        m_strLoadedPart.clear();
        // The group's part is loaded from a picture here, so no part view is to remain marked as
        // active.
        CQoPartPreviewView::SetActivePreview(nullptr);
    } else if (m_nShowMode == GraphicMode && material.isEmpty()) {
        // An empty material means the part itself was chosen, so the fittings are reloaded for the
        // active preview. A click on a fitting brings its material key, and then the row stays as
        // it is, page and selection included.
        CountFittingPictures();
        LoadFittingPicturePage();
    }
}

void CZokPeiJianDlg::AttachMaterialToPart(CZqPartDatas &part, const QString &material)
{
    if (material.isEmpty() || !m_pContext)
        return;
    // A key without a record leaves the part as it was.
    if (std::optional<StruMatInfo> record = MaterialRecords(m_pContext->DataSet()).Record(material, false))
        part.AddPartMatInfo(*record);
}

// Lists the group names and selects the first. Signals are blocked while the tree is rebuilt and
// free again for the selection, whose handler sets m_pCurGroup and shows the parts. An empty list
// runs no handler, so the current group is cleared by hand.
void CZokPeiJianDlg::FillGroupTree()
{
    {
        const QSignalBlocker blocker(m_groupTree);
        m_groupTree->clear();
        for (int index = 0; index < m_groups.GetContainerNum(); ++index)
            new QTreeWidgetItem(m_groupTree,
                                QStringList{m_groups.GetContainerPtr(index)->GetContainerName()});
    }
    if (m_groupTree->topLevelItemCount() > 0)
        m_groupTree->setCurrentItem(m_groupTree->topLevelItem(0));
    else
        m_pCurGroup = nullptr;
}

void CZokPeiJianDlg::OnSelChangedGroupTree()
{
    const QTreeWidgetItem *item = m_groupTree->currentItem();
    SelectGroupByName(item ? item->text(0) : QString());
    CountGroupParts();
    ShowPartPage(m_pCurGroup);
}

// Goes back to the first page of the current group. m_nItemCount is also the count of the material
// pictures, which is why a change of mode has to count again.
void CZokPeiJianDlg::CountGroupParts()
{
    FindControl(this, PrevPageButton)->hide();
    FindControl(this, NextPageButton)->hide();
    m_nPartPage = 0;
    if (!m_pCurGroup) {
        m_nPartLastPage = 0;
        return;
    }
    m_nItemCount = m_pCurGroup->GetPartNum();
    m_nPartLastPage = MaterialPanelQueries::LastPage(m_nItemCount, PartsPerPage);
    FindControl(this, NextPageButton)->setVisible(m_nItemCount > PartsPerPage);
}

// All views are emptied first, so that the rest of a short last page stays blank; a null group
// just empties them. With 8 views and 19 parts, page 2 starts at index 16 and fills slots 0 to 2
// with parts 16 to 18.
void CZokPeiJianDlg::ShowPartPage(CQoPartFile *group)
{
    for (CQoPartPreviewView *view : m_partViews) {
        view->SetPartDatas(nullptr);
        view->m_strGroupName.clear();
        view->m_strPartName.clear();
        view->setToolTip(QString());
        view->update();
    }
    if (!group)
        return;
    const int first = m_nPartPage * PartsPerPage;
    for (int index = first; index < group->GetPartNum() && index < first + PartsPerPage; ++index) {
        CZqPartDatas *part = group->GetPartPtr(index);
        CQoPartPreviewView *view = m_partViews[size_t(index - first)];
        view->SetPartDatas(part);
        view->m_strGroupName = group->GetContainerName();
        view->m_strPartName = part->GetPartName();
        view->setToolTip(MaterialText(62005) + part->GetPartName());
    }
}

// Counts the fittings for the active preview, which needs both a group and a part name. Everything
// is reset beforehand, so without such a preview the empty m_strFitGroup makes
// LoadFittingPicturePage stop after clearing the row.
void CZokPeiJianDlg::CountFittingPictures()
{
    m_nFitPage = 0;
    m_nFitLastPage = 0;
    m_strFitGroup.clear();
    m_strFitPart.clear();
    FindControl(this, PrevFittingButton)->hide();
    FindControl(this, NextFittingButton)->hide();
    const CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (!m_pContext || !active || active->m_strGroupName.isEmpty() || active->m_strPartName.isEmpty())
        return;
    // The names are kept so that turning pages stays with this part even if another preview
    // becomes active.
    m_strFitGroup = active->m_strGroupName;
    m_strFitPart = active->m_strPartName;
    m_nFitCount = MaterialPanelQueries::Count(
        m_pContext->DataSet(), MaterialPanelQueries::CountFittingPictures(m_strFitGroup, m_strFitPart,
                                                                          m_strDocTheme, ThemeFiltered()));
    m_nFitLastPage = MaterialPanelQueries::LastPage(m_nFitCount, FittingsPerPage);
    FindControl(this, NextFittingButton)->setVisible(m_nFitCount > FittingsPerPage);
}

void CZokPeiJianDlg::LoadFittingPicturePage()
{
    for (CPictureButton *button : m_fitButtons) {
        button->Clear();
        button->hide();
    }
    if (m_pSelFitButton) {
        m_pSelFitButton->m_bSelected = false;
        m_pSelFitButton = nullptr;
    }
    if (m_strFitGroup.isEmpty() || !m_pContext)
        return;
    // With 4 buttons and 10 fittings, for example, page 2 would show min(4, 10 - 8) = 2.
    const int shown = std::max(0, std::min(FittingsPerPage, m_nFitCount - m_nFitPage * FittingsPerPage));
    // A failed statement was reported by the data set; the panel stays as it is.
    FillPictureButtons(MaterialPanelQueries::FittingPicturePage(m_strFitGroup, m_strFitPart, m_strDocTheme,
                                                                ThemeFiltered(), m_nFitPage, FittingsPerPage),
                       m_fitButtons.data(), FittingsPerPage, shown, false);
}

// There is no range test here: the button is hidden on the last page and so cannot be clicked
// there. With last page 2, going from page 1 to 2 makes 2 < 2 false and hides it. The page is
// loaded without counting, as a count would return to page 0.
void CZokPeiJianDlg::OnNextPage()
{
    FindControl(this, PrevPageButton)->show();
    if (m_nShowMode == ImageMode) {
        ++m_nMatPage;
        FindControl(this, NextPageButton)->setVisible(m_nMatPage < m_nMatLastPage);
        LoadMaterialPicturePage();
    } else if (m_nShowMode == GraphicMode) {
        ++m_nPartPage;
        FindControl(this, NextPageButton)->setVisible(m_nPartPage < m_nPartLastPage);
        ShowPartPage(m_pCurGroup);
    }
}

// The counterpart of OnNextPage: the button disappears on page 0, which keeps the page number from
// going negative.
void CZokPeiJianDlg::OnPrevPage()
{
    FindControl(this, NextPageButton)->show();
    if (m_nShowMode == ImageMode) {
        --m_nMatPage;
        FindControl(this, PrevPageButton)->setVisible(m_nMatPage > 0);
        LoadMaterialPicturePage();
    } else if (m_nShowMode == GraphicMode) {
        --m_nPartPage;
        FindControl(this, PrevPageButton)->setVisible(m_nPartPage > 0);
        ShowPartPage(m_pCurGroup);
    }
}

void CZokPeiJianDlg::OnNextFittingPage()
{
    if (m_nShowMode != GraphicMode)
        return;
    ++m_nFitPage;
    FindControl(this, PrevFittingButton)->show();
    FindControl(this, NextFittingButton)->setVisible(m_nFitPage < m_nFitLastPage);
    LoadFittingPicturePage();
}

void CZokPeiJianDlg::OnPrevFittingPage()
{
    if (m_nShowMode != GraphicMode)
        return;
    --m_nFitPage;
    FindControl(this, NextFittingButton)->show();
    FindControl(this, PrevFittingButton)->setVisible(m_nFitPage > 0);
    LoadFittingPicturePage();
}

void CZokPeiJianDlg::OnRClickGroupTree(const QPoint &at)
{
    switch (TrackLanguageMenu(GroupMenu, 0, m_groupTree->viewport()->mapToGlobal(at), this)) {
    case NewFastenerCommand:
        OnNewFastener();
        break;
    case ManageFastenersCommand:
        OnManageFasteners();
        break;
    default:
        break;
    }
}

void CZokPeiJianDlg::OnNewFastener()
{
    StartPartSaveTool(m_panes, CZqPartSaveTool::FastenerKind);
}

// Without a current group the part is refused with a message. The group receives its own renamed
// copy, which is not deleted here, and the views then show the first page again. Nothing is
// written to disk until SaveCurrentGroup.
void CZokPeiJianDlg::AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name)
{
    if (!m_pCurGroup) {
        AfxShowMessageBox(AfxGetAppTitle(), MaterialText(32854), MB_OK);
        return;
    }
    auto *filed = new CZqPartDatas(part);
    filed->SetPartName(name);
    m_pCurGroup->AddPart(filed);
    CountGroupParts();
    ShowPartPage(m_pCurGroup);
}

// The container file is written before the database row is stored from its name and path. Without
// a context the file alone is saved.
void CZokPeiJianDlg::SaveCurrentGroup()
{
    if (!m_pCurGroup)
        return;
    m_pCurGroup->SaveContainer();
    if (m_pContext)
        FittingRecords::StoreContainer(m_pContext->DataSet(), FittingRecords::Kind::Fastener,
                                       m_pCurGroup->GetContainerName(), m_pCurGroup->ContainerPath());
}

// Runs the manager with no preview active and remembers the one that was. If nothing changed, that
// preview is activated again; otherwise the groups are reloaded in the present mode.
void CZokPeiJianDlg::OnManageFasteners()
{
    if (!m_pContext)
        return;
    CQoPartPreviewView *active = CQoPartPreviewView::SetActivePreview(nullptr);
    int result = 0;
    int changed = 0;
    {
        CFastenerManageDlg dialog(m_host, *m_pContext);
        dialog.m_bManageMode = 1;
        dialog.m_bBindMode = 0;
        result = dialog.DoModal();
        // The flag is read before the block ends, since the dialog is destroyed there, ahead of
        // the reload. It is checked besides IDOK, so that changes made before the dialog was
        // cancelled are loaded as well.
        changed = dialog.m_bChanged;
    }
    if (result == IDOK || changed) {
        CQoPartPreviewView::SetActivePreview(nullptr);
        ReloadGroups(0);
    } else if (active) {
        active->Activate();
    }
}
