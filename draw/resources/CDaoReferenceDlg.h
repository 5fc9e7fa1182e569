// The theme reference pane (dialog 660) that the theme reference bar carries. Its panel
// comes with the design resource library; until then it is an empty pane.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CDaoReferenceDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 660;

    explicit CDaoReferenceDlg(QWidget *parent = nullptr);
};
