// The accessory label options (template 1193), retitled for arrays along lines when the
// opener sets m_bArrayMode. OK does nothing while the dialog is a page of the backstage view.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QCheckBox;

class CPartLabelSetDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1193;

    explicit CPartLabelSetDlg(QWidget *parent = nullptr);

    int m_bArrayMode = 0;
    int m_bAutoVertical = 1;
    int m_bPartMode = 1;
    // Set while the dialog runs as a page of the ribbon's backstage view.
    bool m_bBackstageMode = false;

    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    QCheckBox *m_checkPartMode;
    QCheckBox *m_checkAutoVertical;
};
