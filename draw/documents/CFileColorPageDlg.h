// The lower page of the file panel (1081), which the panel fills with the sewing style's
// sub-drawings: its tips name the kind by text 62233 ("配色图").
#pragma once

#include "CFilePanelPage.h"

class CFileColorPageDlg : public CFilePanelPage
{
    Q_OBJECT

public:
    CFileColorPageDlg(PaneHost &host, QWidget *parent, int &nextThumbId);

protected:
    QString KindLine(const CSketchloomDoc &document) override;
};
