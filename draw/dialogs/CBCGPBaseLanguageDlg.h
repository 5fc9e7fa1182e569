// The base of the drawing program's dialogs: at initialisation the caption and the control
// texts come from the current language file.
#pragma once

#include "CNumberedDialog.h"

class CBCGPBaseLanguageDlg : public CNumberedDialog
{
    Q_OBJECT

public:
    explicit CBCGPBaseLanguageDlg(int templateId, QWidget *parent = nullptr);

protected:
    bool OnInitDialog() override;
    void LoadLanguageTexts();
};
