// The label information panel (1735). Its panel comes with the design resource library; the
// file panel's bar keeps one as a member and never makes its window.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

class CLabelInfoDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1735;

    CLabelInfoDlg();
};
