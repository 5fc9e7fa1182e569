// The soft-light dialog (dialog 884). Its effect comes with the image effects; until then
// it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSoftLightDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 884;

    explicit CSoftLightDlg(QWidget *parent = nullptr);
};
