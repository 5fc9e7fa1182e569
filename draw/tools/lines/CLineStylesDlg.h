// The line-attribute dialog (264, "线属性定义"), modeless and without parent. Its settings
// come with the line tools; for now it is the window the palette opens, finds by its title
// and closes.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CLineStylesDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 264;
    static constexpr int TitleText = 61516;

    CLineStylesDlg();
};
