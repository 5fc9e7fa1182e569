// The DXF import mode dialog (template 1098): most editable (0) or most shape-keeping (1).
// The opener reads m_nDxfMode only after 1120 and takes 0 otherwise.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QRadioButton;

class CDxfSetDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1098;
    static constexpr int ResultOk = 1120;
    static constexpr int ResultCancel = 1103;

    explicit CDxfSetDlg(QWidget *parent = nullptr);

    int m_nDxfMode = -1;

protected:
    bool OnInitDialog() override;

private:
    QRadioButton *m_radioEditable;
    QRadioButton *m_radioShapeKeeping;
};
