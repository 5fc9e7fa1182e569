// The picture clipping dialog (dialog 1093); the caller sets the picture to clip. Its
// editing comes with the image effects; until then it is an empty dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CPictureClipDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1093;
    // The picture to clip, a JPEG file; set before the dialog runs.
    QString m_strPicturePath;

    explicit CPictureClipDlg(QWidget *parent = nullptr);
};
