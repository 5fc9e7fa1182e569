// The tool input bar (dialog 152), a modeless child of the main frame. This is its control
// set and its four text values; the tools' prompts and the value handling come with the
// tool views.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class CZhiNengInPutDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 152;

    explicit CZhiNengInPutDlg(QWidget *parent = nullptr);

    // TRUE: the edits' texts into the values; FALSE: the values into the edits.
    void UpdateData(bool saveAndValidate);

    // Value field (edit 1018, hidden) and fields 1 to 3 (edits 1014, 1015, 1016).
    QString m_strValue = QStringLiteral("0");
    QString m_strField1 = QStringLiteral("0");
    QString m_strField2 = QStringLiteral("0");
    QString m_strField3 = QStringLiteral("0");
    // The checked one of the radio buttons 1013, 1017, 1019 (0 to 2), -1 for none.
    int m_nRadio = -1;

private:
    QLineEdit *addEdit(int id);

    QLineEdit *m_valueEdit;
    QLineEdit *m_field1Edit;
    QLineEdit *m_field2Edit;
    QLineEdit *m_field3Edit;
    QRadioButton *m_radios[3];
};
