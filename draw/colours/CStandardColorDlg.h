// The standard colour dialog (dialog 1973), which reads and writes the standard colours
// itself. It comes with the colour library; until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CStandardColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1973;

    explicit CStandardColorDlg(QWidget *parent = nullptr);
};
