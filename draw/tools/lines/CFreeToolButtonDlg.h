// The floating quick-button palette (dialog 1145), made without a parent and shown
// modeless; it stays until the user closes it. Its buttons come with the tool palette;
// until then it is an empty window.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CFreeToolButtonDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1145;

    explicit CFreeToolButtonDlg(QWidget *parent = nullptr);
};
