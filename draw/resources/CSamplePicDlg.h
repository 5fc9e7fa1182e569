// The sample picture strip (dialog 1076): the sample pictures of the active drawing's sheets.
// Its pictures come with the design resource library; until then its reload is only
// recorded.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"

class CSamplePicDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1076;

    explicit CSamplePicDlg(QWidget *parent = nullptr);

    void RefreshSamples() { Record(QStringLiteral("RefreshSamples")); }
};
