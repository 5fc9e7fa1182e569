// The hue, lightness and saturation dialog (dialog 880). Its effect comes with the image
// effects; until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CDaoBrightDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 880;

    explicit CDaoBrightDlg(QWidget *parent = nullptr);
};
