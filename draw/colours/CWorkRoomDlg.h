// The texture-fill work panel (dialog 428) that the work-room bar carries: pages of eight
// material pictures of a fabric category ("基础物料"), of the active drawing's design task
// ("当前主题") or of a theme chosen from the theme tree ("主题色板"); a click hands the material
// to the texture fill. Five sliders tune the texture of the region the fill tool selected.
// The tree's menu starts the new-material dialog; the selected material's menu deletes it.
#pragma once

#include "ColourContext.h"
#include "MaterialPictureButtons.h"
#include "WorkRoomStore.h"

#include "draw/dialogs/CResizableDialog.h"

#include <array>

class CColorSwatchButton;
class CMatPicButton;
class CSliderStatic;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class CWorkRoomDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 428;
    // The docked pane's width when it first shows.
    static constexpr int PaneWidth = 260;
    static constexpr int BasicMaterialsButton = 1314;
    static constexpr int CurrentThemeButton = 1205;
    static constexpr int ThemePlateButton = 1201;
    static constexpr int WeaveEditorButton = 1120;
    static constexpr int PageUpButton = 1042;
    static constexpr int PageDownButton = 1043;
    static constexpr int LockButton = 1323;
    static constexpr int SwatchButton = 1121;
    static constexpr int TreeId = 1208;
    // "用户物料" (enabled in the category list only) and the hidden "所有物料" (ticked); neither
    // changes a list. The search edit and its "查询" have no work, so both stay disabled.
    static constexpr int UserMaterialsBox = 1123, AllMaterialsBox = 1119;
    static constexpr int SearchEdit = 1592, SearchButton = 1122;
    static constexpr int FirstMaterialButton = 120051;
    static constexpr std::array<int, 5> SliderIds{1169, 1170, 1171, 1172, 1173};
    static constexpr int TreeMenu = 647;
    static constexpr int NewMaterialCommand = 32927;
    // New big and small category, edit, delete.
    static constexpr std::array<int, 4> CategoryCommands{32960, 32961, 32962, 32963};
    static constexpr int MaterialMenu = 1071;
    static constexpr int DeleteMaterialCommand = 33188;

    explicit CWorkRoomDlg(QWidget *parent = nullptr);

    void SetContext(ColourContext *context) { m_context = context; }

    // Initialises the panel the first time it is used; later calls do nothing.
    void InitOnFirstShow();
    int m_bFirstShowDone = 0;

    // The texture fill's values of its selected region, and whether the sliders take input.
    void SetFillValues(int transparency, int scale, int rotation, int offsetX, int offsetY);
    void EnableFillControls(bool enable);
    // The slider values as the texture fill takes them.
    TextureValues FillValues() const;
    // The five slider positions as they stand; the start positions until the panel was set up.
    TextureValues SliderPositions() const;

    void OnRadBasicmat();
    void OnRadCurTheme();
    void OnRadThemePlate();
    void OnSelChangedTree();
    void OnBtnPageUp();
    void OnBtnPageDown();
    void OnBtnLock();
    void OnMatBtnClick(int controlId);
    void OnSliderChange();
    void OnAddNewMat();
    void OnCategoryCommand(int command);
    void OnDelMat();
    // Runs the weave editor modally, without a parent window; its result is not used.
    void OnBtnCreateStruct();

    // The program folder (ending with a separator), under which the weave editor saves.
    QString m_strProgramFolder;
    WorkRoomList m_nListMode = WorkRoomList::Category;
    int m_nCurPage = 0;
    int m_nPageCount = 0;
    int m_nRecordCount = 0;
    bool m_bThemeSync = false;
    QString m_strSelectedTheme;
    QList<WorkRoomItem> m_items;
    MaterialPictureButtons m_matButtons{};
    CMatPicButton *m_pSelectedButton = nullptr;
    QTreeWidget *m_wndTree;

protected:
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitTree();
    void InitThemeTree();
    QStringList SelectedPath() const;
    QString ListOwner() const;
    void ShowMatPage();
    void ShowPageButtons();

    ColourContext *m_context = nullptr;
    QRadioButton *m_radBasic;
    QRadioButton *m_radCurrentTheme;
    QRadioButton *m_radThemePlate;
    QCheckBox *m_chkUserMaterials;
    QPushButton *m_btnPageUp;
    QPushButton *m_btnPageDown;
    QPushButton *m_btnLock;
    CColorSwatchButton *m_wndSwatch;
    std::array<CSliderStatic *, 5> m_sliders{};
};
