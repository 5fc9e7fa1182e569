// The style reference strip (dialog 654): the reference pictures of the active drawing's theme.
// Its pictures come with the design resource library; until then its reload is only
// recorded.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"

class CDaoCankaoDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 654;

    explicit CDaoCankaoDlg(QWidget *parent = nullptr);

    void RefreshStrip() { Record(QStringLiteral("RefreshStrip")); }
};
