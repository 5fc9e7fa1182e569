// The task-drawing page of the file panel (1080): the tip names "规格图" for a measurement
// drawing (type 2) and "缝制样式图" for a sewing style drawing (type 3), no kind for others.
#pragma once

#include "CFilePanelPage.h"

class CFileTaskPageDlg : public CFilePanelPage
{
    Q_OBJECT

public:
    CFileTaskPageDlg(PaneHost &host, QWidget *parent, int &nextThumbId);

protected:
    QString KindLine(const CSketchloomDoc &document) override;
};
