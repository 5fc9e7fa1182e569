#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>
#include <QVariantMap>

class ChoiceDelegate;
class ClientDataSet;
class DataSetGrid;
class ListEditBar;
class QMenu;
class TypeTreeView;

// "尺寸模板": reusable size-chart lines (JqSizeTemplete) of the fixed branch, filed under
// the nodes of the category tree "尺寸分类" by name and edited in the grid. Opened for upkeep
// (no ticks, no OK) or as a picker whose caller takes the ticked lines.
class TSizeTemplateFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TSizeTemplateFrm(SheetServices services, bool picking = false, QWidget *parent = nullptr);
    ~TSizeTemplateFrm() override;

    QStringList Ary_Txt;
    ClientDataSet &Qry_SizeTemplete() const { return *m_lines; }
    ClientDataSet &Qry_Type() const { return *m_types; }
    DataSetGrid *cxGrid1DBTableView1() const { return m_grid; }
    TypeTreeView *dxDBTreeView3() const { return m_tree; }
    ListEditBar *ToolBar1() const { return m_bar; }
    QMenu *treeMenu() const { return m_treeMenu; }
    QWidget *buttons() const { return m_buttons; }
    QStringList sizeChoices() const;
    QStringList unitChoices() const;

    // The ticked lines (the template columns by name), by category and number.
    QList<QVariantMap> tickedLines() const;

    void dxDBTreeView3Click();
    void N18Click();
    void TBSizeTemplete_AddClick();
    void TBSizeTemplete_EditClick();
    void TBSizeTemplete_DeleteClick();
    void TBSizeTemplete_SaveClick();
    void TBSizeTemplete_CancelClick();

    // Esc, ✕ and "取 消": a line being edited is saved or dropped as the user answers.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadSizesAndTree();
    void loadLines();
    QString currentCategory() const;
    void setEditState(bool editing);
    bool editing() const;

    SheetServices m_services;
    bool m_picking;
    ClientDataSet *m_lines;
    ClientDataSet *m_types;
    DataSetGrid *m_grid;
    TypeTreeView *m_tree;
    ListEditBar *m_bar;
    QMenu *m_treeMenu;
    QWidget *m_buttons;
    ChoiceDelegate *m_sizeChoice;
    ChoiceDelegate *m_unitChoice;
    QString m_lastUnit;
};
