// The effect-fill brush dialog (857, "效果填充"), modeless and without parent. Its brushes
// come with the image effects; for now it is the window the palette opens, finds by its
// title and closes.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CEffectFillDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 857;
    static constexpr int TitleText = 61932;

    CEffectFillDlg();
};
