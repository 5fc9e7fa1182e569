// The category dialog (1710, "新增大类"): code, name, kind, unit, serial number and description
// of one material category, for a new top-level category, a new sub-category or an edit.
// It checks that code and name are free among the siblings; the opener writes the row.
#pragma once

#include "MaterialCategory.h"
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class MaterialContext;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class CMatTypeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1710;
    enum Control
    {
        SerialNoEdit = 1543,
        TypeNoEdit = 1046,
        KindCombo = 1189,
        TypeNameEdit = 1542,
        UnitEdit = 1049,
        DescriptionEdit = 1050,
        RuleEdit = 1047,
    };

    // A run in place of the window's, for every dialog of the class; none restores the window's.
    using Runner = ClassRunner<CMatTypeDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CMatTypeDlg>::Set(std::move(runner)); }

    explicit CMatTypeDlg(MaterialContext &context);

    int DoModal();
    void OnOK();
    // The typed category under that parent, its kind as the stored text.
    MaterialCategory TypedCategory(const QString &parent) const;

    QString m_sSerialNo;
    QString m_sTypeNo;
    int m_nType = -1;
    QString m_sTypeName;
    QString m_sUnit;
    QString m_sDescription;
    QString m_sMatNoRule;
    // Edit: the edited category's key; new sub-category: the parent's key.
    QString m_sMID;
    // Edit: the parent's key, empty at the top level.
    QString m_sParentCode;
    int m_bNewTop = 0;
    int m_bNewSub = 0;
    int m_bEdit = 0;
    int m_bMainMatOnly = 0;
    int m_bHardwareOnly = 0;

protected:
    bool OnInitDialog() override;

private:
    void TakeControls();
    void ShowMembers();
    void Refuse(int message);

    MaterialContext &m_context;
    QLineEdit *m_editSerialNo;
    QLineEdit *m_editTypeNo;
    QComboBox *m_cmbType;
    QLineEdit *m_editTypeName;
    QLineEdit *m_editUnit;
    QPlainTextEdit *m_editDescription;
    QLineEdit *m_editRule;
};
