// The dialog that adds colour schemes to a style (dialog 395); it ends with 1102 when it
// added colours. Its lists come with the colour library; until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSelectStyleColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 395;
    static constexpr int ResultAdded = 1102;

    explicit CSelectStyleColorDlg(QWidget *parent = nullptr);
};
