// The colour information pane (dialog 1733) that the colour-table bar carries. Its table
// comes with the colour library; until then it is an empty resizable pane.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

class CColorTableDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1733;

    explicit CColorTableDlg(QWidget *parent = nullptr);
};
