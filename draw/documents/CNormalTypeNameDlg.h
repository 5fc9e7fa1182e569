// The name box of one node of the style type tree (JqNormalType), templates 963 (category) and
// 965 (series): in add mode "确定" inserts a node under the parent, in rename mode it renames
// the node of the key; any other mode writes nothing. An empty name or one that a node of the
// same parent already has is refused with a message and the dialog stays; so it does when the
// test or the write fails. The dialog ends with 1120 after "确定" went through, with 1103 on
// "取消". Names are stored as typed.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QLineEdit;

class CNormalTypeNameDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int ResultSaved = 1120;
    static constexpr int ResultCancelled = 1103;
    enum Mode
    {
        Add = 0,
        Edit = 1
    };

    // The template, its caption and label, and the message of a name already taken.
    CNormalTypeNameDlg(int templateId, const QString &caption, const QString &label, int takenText);

    int m_nMode = Add;
    // Rename mode: the node's name shown at the start, and its key.
    QString m_strOldName;
    QString m_strTypeMID;
    QString m_strName;

    void OnConfirm();
    QLineEdit *nameBox() const { return m_editName; }

protected:
    bool OnInitDialog() override;
    // The key of the node's parent (empty for a top node); false when there is none to test
    // the name against, which writes nothing and keeps the dialog open.
    virtual bool FindParent(QString *parentKey) const = 0;

private:
    // True when the test ran and found no node of the name under the parent.
    bool NameIsFree(const QString &parentKey);
    // True when the mode's statement ran (no statement for the other modes).
    bool Write(const QString &parentKey);

    int m_nTakenText;
    QLineEdit *m_editName;
};
