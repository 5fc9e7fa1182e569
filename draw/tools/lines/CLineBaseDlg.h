// The line base panel (513): the special stitches of the line tools. For now an empty
// language dialog that the stitch window shows as its second page.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CLineBaseDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 513;

    explicit CLineBaseDlg(QWidget *parent = nullptr);
};
