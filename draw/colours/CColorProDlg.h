// The colour-scheme dialog (dialog 539). Its schemes come with the colour library; until
// then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CColorProDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 539;

    explicit CColorProDlg(QWidget *parent = nullptr);
};
