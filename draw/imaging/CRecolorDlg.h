// The fabric recolouring dialog (dialog 885). Its effect comes with the image effects;
// until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CRecolorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 885;

    explicit CRecolorDlg(QWidget *parent = nullptr);
};
