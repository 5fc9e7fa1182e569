// The size settings dialog (dialog 641). Its pages come with the documents' settings;
// until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSizeSettingDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 641;

    explicit CSizeSettingDlg(QWidget *parent = nullptr);
};
