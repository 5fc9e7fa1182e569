// A caption bar of the main frame: a strip across one side of the frame with a fixed height
// (or, standing upright, a fixed width), without title or dock features, carrying one panel
// that fills it. The caption margin is the kit bar's setting, kept as the frame gives it.
#pragma once

#include "CDockingPaneBar.h"

class CCaptionBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    // A bar across the frame when width is 0, an upright strip of that width otherwise.
    CCaptionBar(int controlId, int height, int width = 0, QWidget *parent = nullptr);

    void SetCaptionMargin(int margin) { m_nMargin = margin; }
    int CaptionMargin() const { return m_nMargin; }

private:
    int m_nMargin = 0;
};
