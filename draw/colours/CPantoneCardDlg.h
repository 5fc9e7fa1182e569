// The PANTONE colour card (dialog 664). Its cards come with the colour library; until then
// it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CPantoneCardDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 664;

    explicit CPantoneCardDlg(QWidget *parent = nullptr);
};
