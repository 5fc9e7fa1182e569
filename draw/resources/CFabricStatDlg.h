// The fabric statistics panel (dialog 1736) of the fabric table pane. Its list comes
// with the design resource library; until then its calls are only recorded.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CFabricStatDlg : public CBCGPBaseLanguageDlg, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1736;

    explicit CFabricStatDlg(QWidget *parent = nullptr);

    void RefreshList() { Record(QStringLiteral("RefreshList")); }
    void Refresh() override { RefreshList(); }

protected:
    void reject() override { OnCancel(); }
};
