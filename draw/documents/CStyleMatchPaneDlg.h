// The style-effect combination pane (dialog 1122) that the style-effect bar carries. Its
// rows of pictures come with the style-effect matching; until then it is an empty pane.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CStyleMatchPaneDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1122;

    explicit CStyleMatchPaneDlg(QWidget *parent = nullptr);
};
