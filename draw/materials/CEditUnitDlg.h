// The unit dialog (940, "基本单位"): adds a unit of measure to JqBasicUnit or edits one.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class MaterialContext;
class QLineEdit;

class CEditUnitDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 940;
    enum Control
    {
        UnitNoEdit = 1380,
        UnitNameEdit = 1117,
        UnitMarkEdit = 1118,
    };
    enum Mode
    {
        NoMode = 0,
        AddMode = 1,
        EditMode = 2,
    };

    explicit CEditUnitDlg(MaterialContext &context);

    void PrepareAdd();
    // Edits the unit of that name (the lowest key when several carry it); none starts empty.
    void PrepareEdit(const QString &unitName);
    void OnOK();

    QString m_sUnitNo;
    QString m_sUnitName;
    QString m_sUnitMark;
    QString m_sUnitMID;
    int m_nMode = NoMode;

protected:
    bool OnInitDialog() override;

private:
    MaterialContext &m_context;
    QLineEdit *m_editUnitNo;
    QLineEdit *m_editUnitName;
    QLineEdit *m_editUnitMark;
};
