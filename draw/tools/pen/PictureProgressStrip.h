// The progress of a picture's pixel loop shown in the progress strip over a window: the strip
// appears when the loop begins, follows it row by row and goes with this object.
#pragma once

#include "draw/tools/edit/PicturePixels.h"

#include <memory>

class CProgressBarDlg;
class QWidget;

class PictureProgressStrip : public PixelProgress
{
public:
    explicit PictureProgressStrip(QWidget *owner);
    ~PictureProgressStrip();

    void Begin(int pixels) override;
    void Done(int pixels) override;

private:
    QWidget *m_owner;
    std::unique_ptr<CProgressBarDlg> m_strip;
};
