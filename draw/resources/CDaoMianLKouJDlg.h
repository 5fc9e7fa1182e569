// The fabrics and trims strip (dialog 659): the materials the active drawing uses and the series to pick
// from. Its pictures come with the design resource library; until then its reload is only recorded.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"

class CDaoMianLKouJDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 659;

    explicit CDaoMianLKouJDlg(QWidget *parent = nullptr);

    void RefreshStrip() { Record(QStringLiteral("RefreshStrip")); }
};
