// The colour variant dialog (1099 "修改系列面料属性"): the code, colour number, colour system
// and colour of one colour variant of a fabric. Its opener sets the four texts, runs it and,
// on 1120, reads them back; the "..." button fills the colour fields from the standard
// colours. Nothing is checked: empty texts come back as they are.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class MaterialContext;
class QLineEdit;

class CSeriesFabricDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1099;
    static constexpr int OkButton = 1120;
    static constexpr int CancelButton = 1103;
    enum Control
    {
        CodeEdit = 1509,
        ColorNoEdit = 1050,
        StandardColourButton = 1510,
        ColorSystemEdit = 1325,
        ColorEdit = 1058,
    };

    explicit CSeriesFabricDlg(MaterialContext &context, QWidget *parent = nullptr);

    void OnStandardColour();

    QString m_sCode;
    QString m_sColorNo;
    QString m_sColorSystem;
    QString m_sColor;

protected:
    bool OnInitDialog() override;

private:
    void TakeControls();
    void ShowMembers();

    MaterialContext &m_context;
    QList<QPair<QLineEdit *, QString *>> m_fields;
};
