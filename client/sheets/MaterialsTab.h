#pragma once

#include "SheetTabStamp.h"

#include <QObject>
#include <QSet>

#include <functional>

class BandedHeaderView;
class ChoiceDelegate;
class ClientDataSet;
class ClientDataSetModel;
class DataSetGrid;
class EditableColumnsModel;
class EditingTableView;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTableView;
class QToolBar;
class QWidget;
class TMaterialFrm;
class TSizeFrm;

// The editor's tab "面料与辅料": on its page "面料与辅料" the sheet's material lines
// (JqNeedMaterial) in a banded grid with one band per size, the tool bar and the picture of
// the current line's material; on its page "物料需求分析" the demand that Sp_MaterialDemand
// left (JqMaterialDemand). Lines come from the material library, or are typed in when the
// system is set so (b8).
class MaterialsTab final : public QObject
{
    Q_OBJECT
public:
    static constexpr int SizeBands = 25;
    // Bands: 0 "物料基础信息", 1 "分色处理", 2 to 26 the sizes, 27 "详细信息", 28 the keys.
    static constexpr int FirstSizeBand = 2;

    MaterialsTab(TSizeFrm &editor, QWidget *linesPage, QWidget *demandPage);
    ~MaterialsTab() override;

    ClientDataSet &Qry_Cloth() const { return *m_lines; }
    ClientDataSet &Qry_MatPic() const { return *m_pictures; }
    ClientDataSet &Qry_Demand() const { return *m_demand; }
    EditingTableView *cxGrid10() const { return m_grid; }
    BandedHeaderView *bands() const { return m_bands; }
    DataSetGrid *cxGrid10DBTableView1() const { return m_demandGrid; }
    QToolBar *ToolBar4() const { return m_bar; }
    QAction *command(const QString &name) const;
    QMenu *TBDownPopupMenu() const { return m_menu; }
    QLabel *ImageEnDBView2() const { return m_picture; }
    // Whether the grid's cell of the field takes typing now.
    bool cellEditable(const QString &field) const;
    bool editingLines() const;
    // Tests and the road test set up the library dialog before it is shown.
    std::function<void(TMaterialFrm &)> materialDialogShown;

    void TabSheet14Show();
    // The drop-downs of "单位" and "宽幅单位": every unit name of JqBasicUnit in its number's order.
    void LoadUnitLists();
    QStringList unitChoices() const;
    void TabSheet15Show();
    void LoadSheetMaterials();
    void SetMaterialEditState(bool browse);
    void Material_InsertClick();
    void Material_EditClick();
    void Material_DeleteClick();
    void Material_SaveClick();
    void Material_CancelClick();
    void N9Click();
    void MenuItem1Click();
    void MenuItem2Click();
    void Qry_ClothAfterScroll();
    void ImageEnDBView2DblClick();
    // The button of the cell "物料名称": the line is replaced by materials of the library.
    void cxGrid9DBBandedTableView1cMaterialNameButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid(QWidget *page);
    void buildDemand(QWidget *page);
    void openEmptyLines();
    // The size columns' widths: "规格" 40, "单用量" 50, "件数" 40 pixels.
    void sizeSizeColumns();
    // The grid's current row follows the current line.
    void showCurrentLine(int row);
    void Qry_ClothNewRecord();
    void setBasicBandEditable(bool editable);
    bool freeEntry() const;
    void refuseWhileEditing();
    void refuseWithoutLines();
    // The library dialog captioned 157 with its OK group; true on OK with a material current.
    bool runMaterialDialog(TMaterialFrm &dialog);
    void copyMaterial(const QString &materialKey);
    QString sheetKey() const;
    void startEditingWhenAllowed();
    // Runs write (changing those lines) in one transaction over the tab's stamp, with the lines' pieces per
    // size taken from the sheet's sizes and quantities as they are stored now.
    bool storeLines(const SheetTabStamp::RowChanges &changes, const std::function<void()> &write,
                    const std::function<void()> &afterReload = {});
    // The lines read again (pieces written by the database), the current line kept.
    void reloadKeepingLine();
    // After a refused save and the reload: the typed lines are put back, still being edited.
    void keepTypedLines();

    TSizeFrm &m_editor;
    ClientDataSet *m_lines;
    ClientDataSet *m_pictures;
    ClientDataSet *m_demand;
    ClientDataSetModel *m_model;
    EditableColumnsModel *m_editable;
    EditingTableView *m_grid;
    BandedHeaderView *m_bands;
    DataSetGrid *m_demandGrid;
    QToolBar *m_bar;
    QMenu *m_menu;
    QSplitter *m_splitter;
    QLabel *m_picture;
    QSet<int> m_basicColumns;
    ChoiceDelegate *m_units;
    bool m_scrollDetached = false;
    bool m_rowsChanging = false;
    SheetTabStamp m_stamp;
};
