// The task assignment dialog (883): the user's drawing tasks not yet started (with the flag
// set, also those in progress); the clicked row's key and template number are handed back
// after OK, both empty when no row was clicked.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QTableWidget;

class CAppointTaskDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 883;

    CAppointTaskDlg();

    // Set by the caller: also list the tasks in progress.
    int m_bWithStarted = 0;
    // The clicked row's MID and cTempletNo.
    QString m_strTaskKey;
    QString m_strTempletNo;

    QTableWidget *taskList() const { return m_list; }

protected:
    bool OnInitDialog() override;

private:
    void FillTasks();
    void OnRowClicked(int row);

    QTableWidget *m_list;
};
