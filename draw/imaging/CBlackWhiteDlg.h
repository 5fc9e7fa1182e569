// The black-and-white adjustment dialog (dialog 881). Its effect comes with the image
// effects; until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CBlackWhiteDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 881;

    explicit CBlackWhiteDlg(QWidget *parent = nullptr);
};
