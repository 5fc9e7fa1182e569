#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class DataSetGrid;
class EditPanel;
class ListEditBar;

// "基本单位": the units of measure (JqBasicUnit) that size templates and materials offer.
// A unit's name is required and unique over the table; a new unit carries the fixed
// branch code.
class TBasicUnitFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TBasicUnitFrm(SheetServices services, QWidget *parent = nullptr);
    ~TBasicUnitFrm() override;

    QStringList Ary_Txt;
    ClientDataSet &Qry_Unit() const { return *m_units; }
    DataSetGrid *cxGrid1DBTableView1() const { return m_grid; }
    ListEditBar *ToolBar1() const { return m_bar; }
    EditPanel *editPanel() const { return m_panel; }

    void Unit_AddClick();
    void Unit_EditClick();
    void Unit_DeleteClick();
    void Unit_SaveClick();
    void Unit_CancelClick();

private:
    void openUnits();
    void setEditState(bool editing);

    SheetServices m_services;
    ClientDataSet *m_units;
    DataSetGrid *m_grid;
    ListEditBar *m_bar;
    EditPanel *m_panel;
};
