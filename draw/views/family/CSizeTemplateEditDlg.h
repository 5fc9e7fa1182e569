// The size template editor (dialog 962 "尺寸模板编辑"): a size category (modes 1 new top
// category, 2 new subcategory, 3 rename) or a size row (4 new, 5 edit). "确定" runs the
// mode's statement through the program's data set and ends with IDOK only once it ran; a
// missing required field or a failed statement keeps the dialog open.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class CQoViewHost;
class QLabel;
class QLineEdit;

class CSizeTemplateEditDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 962;
    static constexpr const char *BranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    enum Mode : int
    {
        NewTopCategory = 1,
        NewSubcategory = 2,
        EditCategory = 3,
        NewSize = 4,
        EditSize = 5,
    };

    explicit CSizeTemplateEditDlg(CQoViewHost &host, QWidget *parent = nullptr);

    // Button "确定": true when the statement ran and the dialog ended with IDOK.
    bool OnOK();

    int m_nMode = NewTopCategory;
    // The category's name: edited in modes 1 to 3, the rows' category in modes 4 and 5.
    QString m_strCategoryName;
    // The parent's key (modes 1, 2) or the category's key (mode 3).
    QString m_strKey;
    QString m_strCode;
    QString m_strPositionCN;
    QString m_strPositionEN;
    QString m_strTolerance;
    QString m_strUnit;
    QString m_strSize;
    QString m_strDesc;
    QString m_strRowKey;

protected:
    bool OnInitDialog() override;

private:
    CQoViewHost &m_host;
    bool IsCategoryMode() const { return m_nMode <= EditCategory; }
    void ReadValues();
    // The mode's statement; false when a required field is missing or the statement failed.
    bool RunStatement();

    QLabel *m_labelCategory;
    QLineEdit *m_editCategory;
    QWidget *m_sizeFields;
    QLineEdit *m_editCode;
    QLineEdit *m_editPositionCN;
    QLineEdit *m_editPositionEN;
    QLineEdit *m_editTolerance;
    QLineEdit *m_editUnit;
    QLineEdit *m_editSize;
    QLineEdit *m_editDesc;
};
