// The appoint-task dialog (883 "指定任务") of the save dialog: the signed-in user's drawing
// files not yet started (with m_bWithInProgress, also those in progress); the clicked row's
// key and template number are handed back after OK, both empty when no row was clicked. A
// double click on a row is OK; a read error closes the dialog with 0.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class CSketchloomApp;
class QTableWidget;

class CAppointTaskDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 883;
    static constexpr int GridId = 1225;
    static constexpr int ColumnCount = 5;

    explicit CAppointTaskDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // Set by the caller: also list the files in progress.
    int m_bWithInProgress = 0;
    // The clicked row's MID and cTempletNo.
    QString m_strTaskMID;
    QString m_strTempletNo;

    QTableWidget *taskList() const { return m_list; }
    // The text of a paper state: "未开始" … "已审核", empty for any other.
    static QString PaperStateText(const QString &state);

protected:
    bool OnInitDialog() override;

private:
    // False after a read error.
    bool LoadTasks();
    void OnGridClick(int row);
    void OnGridDblClick(int row);

    CSketchloomApp &m_app;
    QTableWidget *m_list;
};
