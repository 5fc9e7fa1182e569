// The page-area dialog (dialog 867), which writes the application's work area, page extent
// and page margin. Its fields come with the documents' settings; until then it is an empty
// dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CDaoSetRangeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 867;

    explicit CDaoSetRangeDlg(QWidget *parent = nullptr);
};
