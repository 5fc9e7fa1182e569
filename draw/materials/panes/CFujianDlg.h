// The accessory parts panel (dialog 441) in the pane "部件库": drawn accessories kept in groups,
// each a part container in part_dir1 mirrored into its accessory row of TBX_Fittings. The tree
// lists the groups, five previews over a scroll bar the parts of the selected one; a preview
// click hands its part to the part-load tool, or with the box "配合图形笔功能" ticked to the
// figure pen, joined to the curve that was selected alone when the pen was started.
#pragma once

#include "draw/dialogs/CResizableDialog.h"
#include "draw/resources/tools/PartGroupShelf.h"
#include "draw/views/family/AccessoryPartPanel.h"

#include <array>

class CQoPartFile;
class CQoPartPreviewView;
class CQoViewHost;
class CZqPartDatas;
class MaterialContext;
class PaneHost;
class QCheckBox;
class QFrame;
class QScrollBar;
class QTreeWidget;

class CFujianDlg : public CResizableDialog, public AccessoryPartPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 441;
    // The pane's width the first time it shows.
    static constexpr int PaneWidth = 150;
    static constexpr std::array<int, PartGroupShelf::PreviewCount> FrameIds = {1136, 1138, 1140, 1142, 1144};
    static constexpr int ScrollBarId = 1127;
    static constexpr int PenBoxId = 1119;
    static constexpr int TreeId = 1135;
    // The tree's menu and the previews' menu with their commands.
    static constexpr int GroupMenu = 442;
    static constexpr int PartMenu = 534;
    static constexpr int AddGroupCommand = 32888;
    static constexpr int AddPartCommand = 32889;
    static constexpr int DeleteGroupCommand = 32898;
    static constexpr int DeletePartCommand = 32899;

    explicit CFujianDlg(CQoViewHost &host, QWidget *parent = nullptr);
    ~CFujianDlg() override;

    static void RegisterMenus();

    // The program's services: the data set of the group rows, the active drawing and its tool
    // views. Without them nothing is stored and no tool is reached.
    void SetContext(MaterialContext *materials, PaneHost *host);
    // The groups afresh once the program is connected: the accessory rows whose container file
    // part_dir1 lacks are written there first, so that groups stored from another computer show.
    void LoadGroups();

    // A command of the panel's menus; false for another.
    bool OnCommand(int command);

    void ActivatePartTool() override;
    void PickPart(int position) override;
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override;
    void SaveCurrentGroup() override;

    // The one curve selected in the active drawing (its index among the curves); -1 without a
    // drawing, with another selection or an element of another kind.
    int GetSelectedElementIndex() const;

    QTreeWidget &Tree() const { return *m_pTree; }
    QScrollBar &ScrollBar() const { return *m_pScroll; }
    QCheckBox &PenBox() const { return *m_pPenBox; }
    CQoPartPreviewView *Preview(int position) const { return m_shelf.Preview(position); }
    CQoPartFile *CurrentGroup() const { return m_shelf.CurrentGroup(); }
    const std::vector<int> &ZoomSteps() const { return m_shelf.ZoomSteps(); }
    CQoPartLayer &Groups() { return m_shelf.Layer(); }
    QString LastPickedPart() const { return m_strLastPart; }
    QString LastPickedGroup() const { return m_strLastGroup; }
    int SelectedElement() const { return m_nSelectedElement; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &Host() const;
    CSQLDataSetBase *DataSet() const;
    std::array<QRect, PartGroupShelf::PreviewCount> FrameRects() const;
    void OnTreeMenu(const QPoint &screen);
    void OnScroll(int position);
    void OnAddGroup();
    void OnStartPartSave();

    QString m_strLastPart;
    QString m_strLastGroup;
    int m_nSelectedElement = -1;
    MaterialContext *m_pMaterials = nullptr;
    PaneHost *m_pHost = nullptr;
    std::array<QFrame *, PartGroupShelf::PreviewCount> m_frames{};
    QScrollBar *m_pScroll;
    QCheckBox *m_pPenBox;
    QTreeWidget *m_pTree;
    PartGroupShelf m_shelf;
};
