// The add-resource dialog (template 1105, "增加资源"): the name of a new major class (mode 0)
// or the name and code of a new minor class (mode 1). "确定" (1120) ends with 1120 once the
// fields are given; a code must name a folder entry, since the class's resources are cached
// in a folder of that name. "取消" (1103) ends with 1103.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QLabel;
class QLineEdit;

class CAddResourceDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1105;
    static constexpr int ResultAdded = 1120;
    static constexpr int ResultCancelled = 1103;
    static constexpr int MajorClass = 0;
    static constexpr int MinorClass = 1;

    explicit CAddResourceDlg(QWidget *parent = nullptr);

    // Set before the dialog is shown.
    int m_nMode = MajorClass;
    QString m_strName;
    QString m_strCode;

    void OnConfirm();

    QLineEdit *nameEdit() const { return m_pName; }
    QLineEdit *codeEdit() const { return m_pCode; }

protected:
    bool OnInitDialog() override;

private:
    // The refusal of the fields read, empty when they are accepted.
    QString Refusal() const;

    QLabel *m_pNameLabel;
    QLineEdit *m_pName;
    QLabel *m_pCodeLabel;
    QLineEdit *m_pCode;
};
