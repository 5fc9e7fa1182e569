#pragma once

#include "SheetTabStamp.h"

#include <QObject>

class ClientDataSet;
class DataSetGrid;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QWidget;
class TSizeFrm;

// The editor's tab "缝制工艺": the sewing notes (WorkUpGuide) of the open sheet and of its
// work-up drawing in one list by number, beside the work-up drawing's picture; notes are
// typed in for the sheet and kept with the tool bar ToolBar5.
class SewingProcessTab final : public QObject
{
    Q_OBJECT
public:
    SewingProcessTab(TSizeFrm &editor, QWidget *page);
    ~SewingProcessTab() override;

    ClientDataSet &ADOQuery2() const { return *m_notes; }
    ClientDataSet &workUpDrawing() const { return *m_drawing; }
    DataSetGrid *cxGrid17DBCardView1() const { return m_grid; }
    QWidget *Panel2() const { return m_panel; }
    QLineEdit *serialBox() const { return m_serial; }
    QPlainTextEdit *cxDBMemo1() const { return m_content; }
    QLabel *drawingPicture() const { return m_drawingPicture; }
    QAction *command(const QString &name) const;

    void cxTabSheet2Show();
    void LoadWorkUpGuide();
    void SetWorkUpEditState(bool browse);
    void tb_New_WorkUpGuideClick();
    void tb_Edit_WorkUpGuideClick();
    void tb_Del_WorkUpGuideClick();
    void tb_Save_WorkUpGuideClick();
    void tb_Cancel_WorkUpGuideClick();
    void cxGrid17DBCardView1CellDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SaveWorkUpGuide();
    void refuseWithoutNotes();
    void showNote();
    // The current note's number and description into the edit panel.
    void showInPanel();
    // After a refused save and the reload: the typed note is put back, still being edited.
    void keepTypedNote();
    QString sheetKey() const;

    TSizeFrm &m_editor;
    ClientDataSet *m_notes;
    ClientDataSet *m_drawing;
    QToolBar *m_bar;
    DataSetGrid *m_grid;
    QLabel *m_thumbnail;
    QLabel *m_drawingPicture;
    QWidget *m_panel;
    QLineEdit *m_serial;
    QPlainTextEdit *m_content;
    SheetTabStamp m_stamp;
};
