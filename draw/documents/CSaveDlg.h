// The save dialog of a new drawing (dialog 567): file name (at most 16 characters), template
// number, sort and remark; its save button stores the working file as a new TBX_File row of
// the key and ends with IDOK.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QLineEdit;

class CSaveDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 567;
    static constexpr int NameLength = 16;

    CSaveDlg();

    // Set by the caller before the dialog runs.
    QString m_strWorkingFile;
    QString m_strMID;
    // The file name the user gave, read by the caller after IDOK.
    QString m_strFileName;

    // The save button: false (the dialog stays) without a name or when the row was not stored.
    bool OnSave();

protected:
    bool OnInitDialog() override;

private:
    QLineEdit *m_editName;
    QLineEdit *m_editTemplate;
    QLineEdit *m_editSort;
    QLineEdit *m_editRemark;
};
