#pragma once

#include "DataSetGrid.h"
#include "SheetTabStamp.h"

#include <QObject>
#include <QStringList>

class ClientDataSet;
class QAction;
class QToolBar;
class QVBoxLayout;
class QWidget;
class TSizeFrm;

// A tab of the sheet editor over one simple list of the sheet's rows (LID = the sheet)
// with the five-button tool bar "新增", "编辑", "删除", "保存", "取消": a row changes only
// between add or edit and save or cancel, a save posts it, a delete writes at once. A save
// or delete of a row another user changed since the rows were read is refused.
class SheetRowsTab : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        QString table;
        QString order;
        QString dataSetName;
        QString toolBarName;
        // The five commands' object names in tool-bar order.
        QStringList commandNames;
        QString gridName;
        QList<DataSetGrid::Column> columns;
        // The edit state locks the editor's other tabs and its main tool bar.
        bool locksEditor = false;
        // The rows as a refused save names them.
        QString record;
    };

    SheetRowsTab(TSizeFrm &editor, QWidget *page, Setup setup);
    ~SheetRowsTab() override;

    ClientDataSet &rows() const { return *m_rows; }
    DataSetGrid *grid() const { return m_grid; }
    QToolBar *toolBar() const { return m_bar; }
    QAction *command(const QString &name) const;
    // The commands by position: 0 add, 1 edit, 2 delete, 3 save, 4 cancel.
    QAction *command(int position) const;
    bool browsing() const;

    // The tab's show handler: the sheet's rows, or none without a sheet.
    void showRows();
    void SetEditState(bool browse);
    void addClick();
    void editClick();
    void deleteClick();
    void saveClick();
    void cancelClick();

protected:
    // The values of a new row besides its key and owner.
    virtual void fillNewRow() {}
    // Before a row is added or edited.
    virtual void prepareEdit() {}
    // Before the current row is posted.
    virtual void beforePost() {}
    virtual void stateChanged(bool /*browse*/) {}
    // Opens the rows when they are closed.
    void ensureOpen();
    // A new row with key, owner and fillNewRow's values, not yet posted.
    void appendRow();
    TSizeFrm &editor() const { return m_editor; }
    QVBoxLayout *pageLayout() const { return m_layout; }

private:
    void refuseWithoutRows();
    void putIntoEdit();
    // After a refused save and the reload: the typed row is put back, still being edited.
    void keepTypedRow();

    TSizeFrm &m_editor;
    Setup m_setup;
    ClientDataSet *m_rows;
    QToolBar *m_bar;
    DataSetGrid *m_grid;
    QVBoxLayout *m_layout;
    SheetTabStamp m_stamp;
};
