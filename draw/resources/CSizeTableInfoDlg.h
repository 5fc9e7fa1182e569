// The size-table panel (dialog 1734) of the size-table pane. Its list comes
// with the design resource library; until then its calls are only recorded.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSpecInfoDlg : public CBCGPBaseLanguageDlg, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1734;

    explicit CSpecInfoDlg(QWidget *parent = nullptr);

    void RefreshList() { Record(QStringLiteral("RefreshList")); }
    void Refresh() override { RefreshList(); }

protected:
    void reject() override { OnCancel(); }
};
