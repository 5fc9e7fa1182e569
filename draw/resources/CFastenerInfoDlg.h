// The fastener information panel (dialog 1026) of the fastener table pane. Its list comes
// with the design resource library; until then its calls are only recorded.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CFastenerInfoDlg : public CBCGPBaseLanguageDlg, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1026;

    explicit CFastenerInfoDlg(QWidget *parent = nullptr);

    void RefreshFromLayer() { Record(QStringLiteral("RefreshFromLayer")); }
    void Refresh() override { RefreshFromLayer(); }

protected:
    void reject() override { OnCancel(); }
};
