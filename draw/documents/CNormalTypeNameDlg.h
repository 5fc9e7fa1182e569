// A name box for one row of the categories (JqNormalType): in add mode "确定" inserts a child
// of the parent key, in edit mode it renames the row of the key; it ends with 1120 after the
// row was written. "确定" stays disabled while the name is empty.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QLineEdit;
class QPushButton;

class CNormalTypeNameDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int ResultSaved = 1120;
    enum Mode
    {
        Add = 0,
        Edit = 1
    };

    CNormalTypeNameDlg(int templateId, const QString &caption);

    int m_nMode = Add;
    // The row renamed in edit mode.
    QString m_strKey;
    QString m_strName;

    // True when the row was written and the dialog ended with 1120.
    bool OnOK();
    QLineEdit *nameBox() const { return m_editName; }

protected:
    bool OnInitDialog() override;
    // The parent of a new row; empty when there is none to add under.
    virtual QString ParentKey() const = 0;

private:
    QLineEdit *m_editName;
    QPushButton *m_btnOK;
};
