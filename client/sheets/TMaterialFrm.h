#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class DataSetGrid;
class ListEditBar;
class MaterialEditPanel;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidgetItem;
class TypeTreeView;

// "面料辅料": the material library. The three-level tree of material types (JqMaterialType)
// with its menu and type panel on the left; the materials of the chosen type (JqMaterial)
// with their picture (JqPicture of the picture catalog), the tool bar and the edit panel on
// the right; the OK group below for the callers that pick a type or materials. In
// multi-select mode the "选择" column ticks materials; the ticks stay in this window.
class TMaterialFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TMaterialFrm(SheetServices services, QWidget *parent = nullptr);
    ~TMaterialFrm() override;

    QStringList Ary_Txt;
    // 1: adding a material starts as soon as the dialog shows.
    int iOpenAction = 0;
    // A double click on a type node confirms; a click lists its materials. Pickers turn
    // them off.
    bool treeDoubleClickConfirms = true;
    bool treeClickLists = true;

    ClientDataSet &Qry_MatType() const { return *m_types; }
    ClientDataSet &Qry_Mat() const { return *m_materials; }
    ClientDataSet &Qry_MatPic() const { return *m_pictures; }
    TypeTreeView *dxDBTreeView2() const { return m_tree; }
    DataSetGrid *cxGrid3DBTableView1() const { return m_grid; }
    ListEditBar *ToolBar6() const { return m_bar; }
    QAction *setUnitsAction() const { return m_setUnits; }
    MaterialEditPanel *editPanel() const { return m_editPanel; }
    QWidget *cxGroupBox3() const { return m_okGroup; }
    QWidget *cxGroupBox40() const { return m_treePanel; }
    QWidget *typePanel() const { return m_typePanel; }
    QWidget *materialSide() const { return m_materialSide; }
    QLineEdit *typeCode() const { return m_typeCode; }
    QLineEdit *typeName() const { return m_typeName; }
    QComboBox *typeKind() const { return m_typeKind; }
    QMenu *Pop_MaterialType() const { return m_typeMenu; }
    QLabel *gridPicture() const { return m_gridPicture; }
    QPushButton *okButton() const { return m_ok; }

    // The picker of several materials (PickMaterials): captioned, the OK group and the
    // "选择" column shown, the tree's double click off.
    static void SetUpMultiSelect(TMaterialFrm &picker, const QString &caption);
    // Multi-select mode: the "选择" column shown.
    void setMultiSelect(bool on);
    // The keys of the ticked materials of the list, in its order.
    QStringList tickedMaterials() const;
    // The list holds only the material of the key ("编辑物料").
    void ListOnlyMaterial(const QString &key);

    // The type menu's items enabled for the current node (Pop_MaterialTypePopup).
    void Pop_MaterialTypePopup();
    void N_Mat_BigTypeClick();
    void N_Mat_SmallTypeClick();
    void N_MatType_EditClick();
    void N_MatType_DelClick();
    void cxButton40Click();
    void cxButton41Click();
    // A click on a node: its materials listed.
    void typeNodeClicked(QTreeWidgetItem *node);

    void Mat_AddClick();
    void Mat_EditClick();
    void Mat_DeleteClick();
    void Mat_SaveClick();
    void Mat_CancelClick();
    void Mat_SetUnitClick();
    void MenuItem3Click();
    void MenuItem4Click();
    void cxDBButtonEdit2PropertiesButtonClick();
    // The current material's pictures (after the list opens and on every move).
    void Qry_MatAfterScroll();
    void gridPictureDoubleClicked();

    bool editingType() const;
    bool editingMaterial() const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void fillUnitLists();
    void openTypes();
    void refillTree(const QString &currentKey);
    void listMaterials(const QString &where, const QVariantList &values);
    void listNodeMaterials(QTreeWidgetItem *node);
    void startTypeEdit(bool kindEditable);
    void leaveTypeEdit();
    void setMaterialEditState(bool editing);
    void keepPanelWidths();
    void loadKindBox();
    void selectSavedMaterialNode();
    void wireTypeBoxes();
    QByteArray currentPicture() const;

    SheetServices m_services;
    ClientDataSet *m_types;
    ClientDataSet *m_materials;
    ClientDataSet *m_pictures;
    QSplitter *m_splitter;
    QWidget *m_treePanel;
    TypeTreeView *m_tree;
    QMenu *m_typeMenu;
    QWidget *m_typePanel;
    QLineEdit *m_typeCode;
    QLineEdit *m_typeName;
    QComboBox *m_typeKind;
    QWidget *m_materialSide;
    ListEditBar *m_bar;
    QAction *m_setUnits;
    DataSetGrid *m_grid;
    QLabel *m_gridPicture;
    MaterialEditPanel *m_editPanel;
    QWidget *m_okGroup;
    QPushButton *m_ok;
    bool m_multiSelect = false;
    bool m_shown = false;
};
