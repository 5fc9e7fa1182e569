// The element room (396): a docked panel with two libraries sharing its tree, five boxes and
// scroll bar. Pictures (mode 0): ProductElement pictures by category; a box click hands its
// picture to the element-room tool, the tree's menu adds and deletes categories, local
// pictures and decoration processes. Graphics (mode 1, at start): the groups of drawn parts
// in part_dir2 mirrored from their TBX_Fittings rows; a preview click hands its part to the
// part-load tool; the menus add and delete groups and graphics.
#pragma once

#include "ElementPictureBox.h"

#include "draw/dialogs/CResizableDialog.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/resources/records/ElementRoomRecords.h"
#include "draw/resources/tools/PartGroupShelf.h"
#include "draw/views/family/ElementRoomPanel.h"

#include <array>
#include <functional>
#include <vector>

class CQoPartFile;
class CQoPartPreviewView;
class CQoViewHost;
class PaneHost;
class CSQLDataSetBase;
class CZqPartDatas;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

class CElementRoomDlg : public CResizableDialog, public ElementRoomPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 396;
    // Its template is 100 dialog units wide; the pane takes that width when first shown.
    static constexpr int PaneWidth = DialogUnitsX(100);
    static constexpr int SearchEditId = 1591;
    static constexpr int SearchButtonId = 1590;
    static constexpr int PicturesButtonId = 1235;
    static constexpr int GraphicsButtonId = 1236;
    static constexpr int ScrollBarId = 1127;
    static constexpr int TreeId = 1135;
    static constexpr std::array<int, 5> BoxIds = {1136, 1138, 1140, 1142, 1144};
    static constexpr int BoxCount = 5;

    enum Mode
    {
        PicturesMode = 0,
        GraphicsMode = 1
    };

    // Menus and their commands.
    static constexpr int CategoryMenu = 397;
    static constexpr int PictureMenu = 509;
    static constexpr int GroupMenu = 649;
    static constexpr int GraphicMenu = 651;
    static constexpr int CommandAddMain = 32877;
    static constexpr int CommandAddSub = 32878;
    static constexpr int CommandDeleteMain = 33024;
    static constexpr int CommandDeleteSub = 33025;
    static constexpr int CommandAddDecor = 32879;
    static constexpr int CommandAddLocal = 32969;
    static constexpr int CommandDeleteProcess = 32897;
    static constexpr int CommandAddGroup = 32975;
    static constexpr int CommandAddGraphic = 32976;
    static constexpr int CommandDeleteGroup = 32977;
    static constexpr int CommandDeleteGraphic = 32978;

    // The open-file dialog of a local picture: the filter, the chosen path or "".
    using PictureChooser = std::function<QString(const QString &filter, QWidget *parent)>;

    CElementRoomDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);
    ~CElementRoomDlg() override;

    static void RegisterMenus();

    // The first show of the library panes: the mode's content, once.
    void InitFirstShow();
    void OnModeButton(int mode);
    void OnSearch();
    // A command of the panel's menus; false for another.
    bool OnCommand(int command);

    void LoadCategoryPictures() override;
    void ActivatePartLoadTool() override;
    void PickPart(int slot) override;
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override;
    void SaveCurrentGroup() override;

    // How a local picture is chosen (the standard open-file dialog unless set) and the picture
    // extension the program remembers for its picture dialogs.
    void SetPictureChooser(PictureChooser chooser) { m_chooser = std::move(chooser); }
    QString m_strPictureExtension;

    int Mode() const { return m_nMode; }
    QTreeWidget &Tree() const { return *m_pTree; }
    QScrollBar &ScrollBar() const { return *m_pScroll; }
    QLineEdit &SearchEdit() const { return *m_pSearch; }
    ElementPictureBox &Box(int k) const { return *m_boxes[size_t(k)]; }
    CQoPartPreviewView *Preview(int k) const { return m_shelf.Preview(k); }
    const QList<ElementRoomRecords::ElementPicture> &Pictures() const { return m_pictures; }
    CQoPartLayer &PartLayer() { return m_shelf.Layer(); }
    CQoPartFile *CurrentGroup() const { return m_shelf.CurrentGroup(); }
    const std::vector<int> &ZoomSteps() const { return m_shelf.ZoomSteps(); }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    CSQLDataSetBase *DataSet() const;
    void RebuildForMode();
    void BuildCategoryTree();
    void ShowPictures(const QList<ElementRoomRecords::ElementPicture> &pictures);
    void PaintBoxes();
    void SetupPictureTips();
    int BoxAt(const QPoint &panelPoint) const;
    void PutPictureIntoLayer(int box);
    void ActivateElementRoomTool();
    void OnScrollStep(int position);
    QString SelectedKey() const;
    QTreeWidgetItem *SelectedNode() const;
    void OnTreeMenu(const QPoint &screen);
    void OnAddCategory(bool main);
    void OnDeleteCategory(bool main);
    void OnAddLocalPicture();
    void OnAddDecorProcess();
    void OnDeleteProcess();
    void ShowNoSelection(int text);

    // Graphics mode.
    void EnterGraphicsMode();
    void LeaveGraphicsMode();
    // A new group of the name typed in the new-group dialog, stored in its row at once.
    void AskAndAddGroup();
    void OnAddGraphic();

    int m_nMode = GraphicsMode;
    int m_nPrevMode = PicturesMode;
    bool m_bFirstShow = true;
    int m_nMenuBox = -1;
    QLineEdit *m_pSearch;
    QPushButton *m_pSearchButton;
    QPushButton *m_pPicturesButton;
    QPushButton *m_pGraphicsButton;
    std::array<ElementPictureBox *, BoxCount> m_boxes{};
    QScrollBar *m_pScroll;
    QTreeWidget *m_pTree;
    QList<ElementRoomRecords::ElementPicture> m_pictures;
    PictureChooser m_chooser;
    PartGroupShelf m_shelf;
};
