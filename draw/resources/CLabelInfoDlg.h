// The label information panel (1735) of the label table pane; the file panel's bar keeps one
// as a member and never makes its window. Its list comes with the design resource library;
// until then its calls are only recorded.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CResizableDialog.h"

class CLabelInfoDlg : public CResizableDialog, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1735;

    CLabelInfoDlg();

    void RefreshList() { Record(QStringLiteral("RefreshList")); }
    void Refresh() override { RefreshList(); }

protected:
    void reject() override { OnCancel(); }
};
