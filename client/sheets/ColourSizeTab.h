#pragma once

#include "ColourSizeLines.h"
#include "platform/ado/RecordVersions.h"

#include <QObject>

class ClientDataSet;
class ColourSizeModel;
class DataSetGrid;
class EditingTableView;
class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QWidget;
class TSizeFrm;

// The editor's tab "颜色尺码": the sheet's sizes, colour lines and quantities, held in memory
// while they are edited; "保存" writes the sizes, colours and quantities anew, updates the
// material lines' quantities per size and the header's total and sizes, in one transaction.
class ColourSizeTab final : public QObject
{
    Q_OBJECT
public:
    ColourSizeTab(TSizeFrm &editor, QWidget *page);
    ~ColourSizeTab() override;

    ColourSizeLines &lines() { return m_lines; }
    ColourSizeModel *model() const { return m_model; }
    EditingTableView *cxGrid5() const { return m_grid; }
    QToolBar *ToolBar_SizeColor() const { return m_bar; }
    QAction *command(const QString &name) const;
    ClientDataSet &Qry_BasicColor() const { return *m_colours; }
    QFrame *colourPopup() const { return m_popup; }
    DataSetGrid *colourPopupGrid() const { return m_popupGrid; }

    void cxTabSheet8Show();
    void SetColourSizeEditState(bool browse);
    void RefreshColourPicker();
    void tbSizeColor_AddClick();
    void tbSizeColor_EditClick();
    void tbSizeColor_DeleteClick();
    void tbSizeColor_SaveClick();
    void tbSizeColor_CancelClick();
    // "添加颜色" (reset false) and "重置颜色" (reset true).
    void N_AddClick(bool reset);
    // "添加尺码" (reset false) and "重置尺码" (reset true).
    void MenuAddClick(bool reset);
    // Opens the basic-colour popup for the current line.
    void showColourPopup();
    // The popup's current colour goes into the current line.
    void colourPicked();

    // The edit stamp of the sheet's colours and sizes (also raised by an import over the sheet).
    static constexpr QLatin1String StampKind{"JqSize"};

private:
    void buildGrid();
    void showSizeColumns();
    int currentLine() const;
    void save();
    void writeSave();
    // Runs the operation; false (the grid rebuilt) when it stopped.
    bool saveOrRebuild();

    TSizeFrm &m_editor;
    ColourSizeLines m_lines;
    // The sheet's sizes past the 50 columns: not shown, their rows kept by every save.
    QStringList m_pastSizes;
    // The lines' edit stamp as loaded or last saved here.
    qelvo::ado::RecordStamp m_stamp;
    ColourSizeModel *m_model;
    EditingTableView *m_grid;
    QToolBar *m_bar;
    QMenu *m_sizeMenu;
    QMenu *m_colourMenu;
    ClientDataSet *m_colours;
    QFrame *m_popup;
    DataSetGrid *m_popupGrid;
};
