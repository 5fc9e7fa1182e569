// The fastener management dialog (1713, "扣具管理"): the fastener groups of the folder
// part_dir, each a container file mirrored into its TBX_Fittings row, their parts in a tree
// and a grid of 18 previews, and the materials linked to the current part (JqComplexMat rows
// under the group row's key with the part's fitting name). The materials panel opens it to
// manage the library, or in binding mode to bind one material to the part chosen at OK.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/views/family/FastenerPartDialog.h"
#include "kernel/StruMatInfo.h"
#include "libs/partfile/CQoPartLayer.h"

#include <array>

class CQoPartFile;
class CQoPartPreviewView;
class CReportCtrl;
class CZqPartDatas;
class CQoViewHost;
class MaterialContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

class CFastenerManageDlg : public CBCGPBaseLanguageDlg, public FastenerPartDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1713;
    static constexpr int CellCount = 18;
    static constexpr int CellsPerRow = 6;
    static constexpr int FirstCellId = 8000;
    // Controls.
    static constexpr int GroupTree = 1545;
    static constexpr int CellFrame = 1544;
    static constexpr int CellScrollBar = 1548;
    static constexpr int MaterialList = 1547;
    static constexpr int PictureFrame = 1546;
    static constexpr int NameLabel = 1234;
    static constexpr int NameEdit = 1549;
    static constexpr int SaveButton = 1555;
    static constexpr int LengthEdit = 1063;
    static constexpr int WidthEdit = 1064;
    // Menus and their commands.
    static constexpr int TreeMenu = 1712;
    static constexpr int AddGroupCommand = 32930;
    static constexpr int DeleteGroupCommand = 32931;
    static constexpr int ModifyPartCommand = 32936;
    static constexpr int DeletePartCommand = 32932;
    static constexpr int ListMenu = 1714;
    static constexpr int ChooseMaterialsCommand = 32933;
    static constexpr int RemoveMaterialsCommand = 32928;
    // Columns of the material list: the material's key and the hidden key column.
    static constexpr int KeyColumn = 26;
    static constexpr int ColumnCount = 28;

    CFastenerManageDlg(CQoViewHost &host, MaterialContext &context, QWidget *parent = nullptr);
    ~CFastenerManageDlg() override;

    // Binding mode for that material; its row, when there is one, is the material to bind.
    void PrepareBinding(const QString &materialKey);
    // Stores the group's container file into its row, inserting the row when there is none.
    void StoreGroupFile(const QString &name);

    void SetCurrentPart(CZqPartDatas *part) override;
    void ApplyPartSize(int flag) override;

    // Commands.
    void OnAddGroup();
    void OnDeleteGroup();
    void OnDeletePart();
    void OnModifyPart();
    void OnSaveFastener();
    void OnChooseMaterials();
    void OnRemoveMaterials();
    void OnOK();
    void OnCancel();

    int m_bManageMode = 0;
    int m_bChanged = 0;
    int m_bBindMode = 0;
    int m_bSaveRefused = 0;
    QString m_strBindGroup, m_strBindPart;

    CQoPartFile *CurrentGroup() const { return m_pCurGroup; }
    CZqPartDatas *CurrentPart() const { return m_pCurPart; }
    CQoPartPreviewView *Cell(int index) const { return m_cells[size_t(index)]; }
    QTreeWidget *Tree() const { return m_tree; }
    CReportCtrl *List() const { return m_list; }
    QScrollBar *ScrollBar() const { return m_scroll; }
    QLabel *Picture() const { return m_picture; }
    QLineEdit *Field(int id) const;

protected:
    bool OnInitDialog() override;
    void reject() override { OnCancel(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void EnableEditing(bool on);
    void FillGroupTree();
    void RebuildGroupItem();
    void OnSelChangedTree();
    void OnRClickTree(const QPoint &at);
    void SelectGroup(const QString &name);
    void FindAndShowPart(const QString &group, const QString &part);
    void ResetPageScroll();
    void ShowGroupPage(CQoPartFile *group);
    void OnScroll(int position);
    // Drops every cell's part and the active preview when it is one of them.
    void EmptyCells();
    QTreeWidgetItem *GroupItem(const QString &name) const;

    // Linked materials and the part's fields.
    void SetupMaterialColumns();
    void RefreshMaterialList();
    QString GroupKey(const QString &groupName);
    void AddMaterialRow(const QString &key);
    void AddMaterialsFromRecords(const QList<StruMatInfo> &records);
    bool IsMaterialListed(const QString &key) const;
    // Shows the first listed material linked under another fitting name (the part's own rows,
    // its group key and stored fitting name, left out) and answers true; false for none.
    bool RefuseLinkedElsewhere();
    void DeletePartLinks();
    void InsertPartLinks();
    void ShowPartInfo();
    void ClearPartInfo();
    void StorePartInfo();
    void ArrangeBindingLayout();
    void OnClickMaterialList(const QPoint &at);
    void OnRClickMaterialList(const QPoint &at);
    void ShowMaterialDetails(const QString &key);
    void ShowMaterialPicture(const QString &key);

    CQoViewHost &m_host;
    MaterialContext &m_context;
    CQoPartLayer m_groups;
    CQoPartFile *m_pCurGroup = nullptr;
    CZqPartDatas *m_pCurPart = nullptr;
    QList<StruMatInfo> m_bindMaterials;
    std::array<CQoPartPreviewView *, CellCount> m_cells{};
    QTreeWidgetItem *m_pSelItem = nullptr;
    QTreeWidget *m_tree = nullptr;
    QWidget *m_cellFrame = nullptr;
    QScrollBar *m_scroll = nullptr;
    CReportCtrl *m_list = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    QList<QLineEdit *> m_fields;
};
