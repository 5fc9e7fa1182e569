// The process statistics panel (dialog 1728) of the pattern table pane. Its list comes
// with the design resource library; until then its calls are only recorded.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CGongYiStatisticsDlg : public CBCGPBaseLanguageDlg, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1728;

    explicit CGongYiStatisticsDlg(QWidget *parent = nullptr);

    void RefreshAll() { Record(QStringLiteral("RefreshAll")); }
    void Refresh() override { RefreshAll(); }

protected:
    void reject() override { OnCancel(); }
};
