#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class DataSetGrid;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

// "床次管理": the cutting-table rows (TBX_CuttingTable) of one marker file, one per material
// and lay, with the lay's picture beside the grid. Rows come from materials picked in the
// materials dialog and are typed in the grid; every change is stored as it is posted.
class TCuttingTableFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TCuttingTableFrm(SheetServices services, QWidget *parent = nullptr);
    ~TCuttingTableFrm() override;

    // The marker file's MID.
    QString OwnerKey;
    QStringList Ary_Txt;
    // Tests set up the materials dialog before it is shown.
    std::function<void(class TMaterialFrm &)> materialDialogShown;

    ClientDataSet &Qry_CuttingTable() const { return *m_rows; }
    ClientDataSet &Qry_Pic() const { return *m_picture; }
    DataSetGrid *cxGrid2DBTableView1() const { return m_grid; }
    QLabel *ImageEnDBView1() const { return m_pictureView; }
    QMenu *PopupMenu1() const { return m_pictureMenu; }
    QAction *command(const QString &name) const;
    bool editMode() const { return m_editMode; }

    void tb_CuttingTable_NewClick();
    void tb_CuttingTable_EditClick();
    void tb_CuttingTable_DelClick();
    void tb_CuttingTable_SaveClick();
    void tb_CuttingTable_CancelClick();
    void A1Click();
    void N2Click();
    void D1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void setEditMode(bool editing);
    void openPicture();
    void refuseWithoutRows();
    // The three tests of the picture commands, and the question before a picture is replaced.
    void checkPictureCommand();
    void storePicture(const QString &path);

    SheetServices m_services;
    ClientDataSet *m_rows;
    ClientDataSet *m_picture;
    QToolBar *m_bar;
    DataSetGrid *m_grid;
    QLabel *m_pictureView;
    QMenu *m_pictureMenu;
    bool m_editMode = false;
    bool m_shown = false;
};
