// The save-matching-picture dialog (dialog 1138): the drawing's row of kind "Match" and the rows binding the
// combined style drawings; ends with 1120 when it saved. Until its issue builds it, it shows nothing and ends
// as cancelled.
#pragma once

#include <QString>

class CSaveMatchPicDlg
{
public:
    static constexpr int TemplateId = 1138;

    // The working file it stores; set before the dialog runs.
    QString m_strWorkingFile;
    int DoModal();
};
