// The materials panel (dialog 6) in the pane "配件库": pages of eight material pictures of a
// category of the basic library or of the active drawing's theme (image mode, " 图像 "), or
// pages of eight parts of a fastener group with the pictures of the materials bound to the
// active part, four a page (graphic mode, " 图形 "). A picture bound to a fastener part shows
// that part in the large preview and hands it to the part-load tool.
#pragma once

#include "MaterialPanelQueries.h"

#include "draw/dialogs/CResizableDialog.h"
#include "draw/dialogs/PartGroupReceiver.h"
#include "draw/views/family/FastenerPartPanel.h"
#include "libs/partfile/CQoPartLayer.h"

#include <QStringList>

#include <array>

class CPictureButton;
class CQoPartFile;
class CQoPartPreviewView;
class CZqPartDatas;
class CQoViewHost;
class PaneHost;
class MaterialContext;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class CZokPeiJianDlg : public CResizableDialog, public FastenerPartPanel, public PartGroupReceiver
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 6;
    // Its bar starts 150 pixels wide.
    static constexpr int PaneWidth = 150;
    static constexpr int PicturesPerPage = 8;
    static constexpr int PartsPerPage = 8;
    static constexpr int FittingsPerPage = 4;
    // Modes of m_nShowMode.
    static constexpr int NoMode = 0;
    static constexpr int ImageMode = 1;
    // Controls.
    static constexpr int NextPageButton = 1042;
    static constexpr int PrevPageButton = 1043;
    static constexpr int NextFittingButton = 1120;
    static constexpr int PrevFittingButton = 1121;
    static constexpr int CategoryTree = 1010;
    static constexpr int GroupTree = 1135;
    static constexpr int ImageModeRadio = 1184;
    static constexpr int GraphicModeRadio = 1185;
    static constexpr int BasicSourceRadio = 1314;
    static constexpr int ThemeSourceRadio = 1205;
    static constexpr int ThemeColourSourceRadio = 1201;
    static constexpr int ThemeSyncButton = 1323;
    // Control numbers of the eight material and the four fitting picture buttons.
    static constexpr int FirstMaterialButton = 1700;
    static constexpr int FirstFittingButton = 1710;
    // The group tree's menu: "新增扣具" (frame elements of the drawing as a new part of the
    // current group) and "扣具管理".
    static constexpr int GroupMenu = 1710;
    static constexpr int NewFastenerCommand = 32924;
    static constexpr int ManageFastenersCommand = 32935;
    // The category tree's menu: a new accessory material under the selected category, then
    // the category commands (new top-level or sub-category, edit, delete).
    static constexpr int CategoryMenu = 1711;
    static constexpr int NewAccessoryCommand = 32929;
    // The right-release menus: delete (543, its "配件编辑" left out), bind or unbind the
    // selected material (1715, over the large preview), add or remove the active part's
    // materials (1716, over the fitting pictures).
    static constexpr int DeleteMenu = 543;
    static constexpr int DeleteItemCommand = 32922;
    static constexpr int BindMenu = 1715;
    static constexpr int BindFastenerCommand = 32968;
    static constexpr int UnbindFastenerCommand = 32964;
    static constexpr int FittingMenu = 1716;
    static constexpr int AddMaterialBindingCommand = 32966;
    static constexpr int RemoveMaterialBindingCommand = 32967;

    CZokPeiJianDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);
    ~CZokPeiJianDlg() override;

    // The program's services; without them the panel stays empty.
    void SetContext(MaterialContext *context) { m_pContext = context; }

    // 1 image mode, 2 graphic mode; other values change nothing.
    void SetShowMode(int mode);
    // Loads the fastener folder afresh and shows the mode (the current one for 0).
    void ReloadGroups(int mode);
    // Follows the active drawing: 1 offers its theme as the source "当前主题", 0 takes it back.
    void EnableThemeFilter(int enable);

    // The source radios: 0 basic materials, 1 the active drawing's theme.
    void OnBasicMaterials();
    void OnCurrentTheme();
    // Source 2: the theme tree in tree 1010; a picked theme's materials are listed.
    void OnThemeColours();
    void FillThemeTree();
    // Button 1323: whether a theme picked in the tree becomes the main frame's theme position.
    void OnSyncThemeButton();
    void OnNextPage();
    void OnPrevPage();
    void OnNextFittingPage();
    void OnPrevFittingPage();
    // A picture button's click (its control number): selects it and shows and loads the
    // fastener part it is bound to.
    void OnPictureClicked(int controlId);
    // Runs the fastener management dialog; the groups are read again when it changed them.
    void OnManageFasteners();
    // "新增扣具": the active drawing's save-selection tool, whose dialog files the framed
    // elements in the current group.
    void OnNewFastener();
    // A named copy of a saved selection joins the current group (none: refused with 32854);
    // the part pages are counted again.
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override;
    // Writes the current group's file and stores it in its row.
    void SaveCurrentGroup() override;
    // The right button released at a screen point: the menu of what lies there.
    void OnRightRelease(const QPoint &global);
    void OnDeleteItem();
    // The category tree's right click: menu 1711 over the selected category, except for the
    // theme tree.
    void OnRClickTypeTree(const QPoint &at);
    // "新增辅料": the new-material dialog with the selected category's names preset.
    void OnAddAccessory();
    void OnBindFastener();
    void OnUnbindFastener();
    void OnAddMaterialBinding();
    void OnRemoveMaterialBinding();

    // The first container of that name becomes the current group; an empty name leaves none,
    // an unknown one changes nothing.
    void SelectGroupByName(const QString &name);
    // Shows the part (not a copy) with its names in the large preview; no part clears it.
    void ShowPartInPreview(const QString &group, const QString &part, CZqPartDatas *data);

    int ShowMode() const override { return m_nShowMode; }
    // Hands a copy of the group's part, dressed in the material when one is given, to the
    // part-load tool of the active drawing; in graphic mode a call without a material shows
    // the fitting pictures of the active part view.
    void LoadPartIntoTool(const QString &group, const QString &part, const QString &material) override;
    // Appends the material's record to the part; nothing for an empty key or a key without row.
    void AttachMaterialToPart(CZqPartDatas &part, const QString &material);

    CPictureButton *MaterialButton(int slot) const { return m_matButtons[size_t(slot)]; }
    CPictureButton *FittingButton(int slot) const { return m_fitButtons[size_t(slot)]; }
    CQoPartPreviewView *PartView(int slot) const { return m_partViews[size_t(slot)]; }
    CQoPartPreviewView *BigPreview() const { return m_pBigPreview; }
    QTreeWidget *CategoryTreeWidget() const { return m_categoryTree; }
    QTreeWidget *GroupTreeWidget() const { return m_groupTree; }
    CQoPartFile *CurrentGroup() const { return m_pCurGroup; }

    // Zoom steps of the part last handed to the part-load tool, which counts on this address.
    int m_nZoomSteps = 0;
    QString m_strToolPart, m_strToolGroup;
    int m_nShowMode = NoMode;
    int m_nItemCount = 0;
    int m_nFitCount = 0;
    int m_nMatPage = 0, m_nPartPage = 0, m_nFitPage = 0;
    int m_nMatLastPage = 0, m_nPartLastPage = 0, m_nFitLastPage = 0;
    QString m_strBigType, m_strMiddleType, m_strSmallType;
    MaterialCondition m_strMatCond = MaterialCondition::All();
    MaterialCondition m_strSavedCond;
    // The group and part whose bound pictures the fitting page shows; empty for none.
    QString m_strFitGroup, m_strFitPart;
    QString m_strLoadedGroup, m_strLoadedPart;
    QString m_strDocTheme;
    QString m_strPickedTheme;
    QStringList m_themeKeys, m_themeTypes;
    int m_bSyncTheme = 0;
    int m_nMaterialSource = -1;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    struct MaterialType
    {
        QString key, name, parent;
    };

    static void RegisterMenus();
    void CreateControls();
    void RunCommand(int command);
    // A binding to a part its loaded group no longer holds is deleted before the menu shows.
    void DropVanishedBinding();
    // The material's bindings to parts and, with the theme's member, its place on the open
    // drawing's theme, deleted in one transaction (a failure keeps both).
    void DeleteMaterialBindings(const QString &key, bool withThemeMember);
    void RefreshFittingsKeepingPage();
    void ShowControlsOfMode();
    void ShowSource(int source);
    bool ThemeFiltered() const { return m_nMaterialSource == 1 || m_nMaterialSource == 2; }
    // The theme of the filter: the drawing's under source 1, the picked one under source 2.
    QString FilterTheme() const { return m_nMaterialSource == 2 ? m_strPickedTheme : m_strDocTheme; }

    void ReloadCategoryTree();
    void InsertChildCategories(QTreeWidgetItem *item, QStringList &path);
    void OnSelChangedCategoryTree();
    void BuildCategoryCondition();
    void CountMaterialPictures();
    void LoadMaterialPicturePage();

    void FillGroupTree();
    void OnSelChangedGroupTree();
    void OnRClickGroupTree(const QPoint &at);
    void CountGroupParts();
    void ShowPartPage(CQoPartFile *group);
    void CountFittingPictures();
    void LoadFittingPicturePage();
    // Fills the buttons from the page's rows; false after a failed statement.
    bool FillPictureButtons(const PanelStatement &page, CPictureButton *const *buttons, int capacity,
                            int shown, bool withBinding);
    void SelectButton(CPictureButton *&selected, CPictureButton *button);
    CZqPartDatas *FindPart(const QString &group, const QString &part);
    void LoadGroupsOnce();

    MaterialContext *m_pContext = nullptr;
    CQoPartLayer m_groups;
    bool m_bGroupsLoaded = false;
    CQoPartFile *m_pCurGroup = nullptr;
    QList<MaterialType> m_matTypes;
    std::array<CQoPartPreviewView *, PartsPerPage> m_partViews{};
    std::array<QWidget *, PartsPerPage> m_partFrames{};
    CQoPartPreviewView *m_pBigPreview = nullptr;
    std::array<CPictureButton *, PicturesPerPage> m_matButtons{};
    std::array<CPictureButton *, FittingsPerPage> m_fitButtons{};
    CPictureButton *m_pSelMatButton = nullptr;
    CPictureButton *m_pSelFitButton = nullptr;
    QWidget *m_materialArea = nullptr;
    QWidget *m_previewFrame = nullptr;
    QWidget *m_fittingArea = nullptr;
    QTreeWidget *m_categoryTree = nullptr;
    QTreeWidget *m_groupTree = nullptr;
};
