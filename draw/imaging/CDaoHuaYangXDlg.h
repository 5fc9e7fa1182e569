// The pattern-stitch panel (675): the stripe and check definitions of the pattern-line tool.
// For now an empty language dialog that the stitch window shows as its first page.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CDaoHuaYangXDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 675;

    explicit CDaoHuaYangXDlg(QWidget *parent = nullptr);
};
