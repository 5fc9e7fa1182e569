// The dialogs of document management that the shell opens. The program installs its own
// (draw/documents); without one nothing opens, a record open answers false and a save dialog
// cancels.
#pragma once

#include <QString>

class DocumentDialogs
{
public:
    virtual ~DocumentDialogs() = default;

    // CDocTreeManagerDlg::OpenRecord: opens the record into a new document.
    virtual bool OpenRecord(const QString &key, const QString &table, const QString &column,
                            const QString &kind, const QString &templateKey) = 0;
    // CSaveDlg: stores the working file as a new record; IDOK with the chosen file name,
    // otherwise IDCANCEL.
    virtual int SaveNewRecord(const QString &workingFile, QString &fileName) = 0;
};
