// A caption bar of the main frame: a strip across one side of the frame with a fixed height
// (or, standing upright, a fixed width), without title or dock features, carrying one panel
// that fills it.
#pragma once

#include "CDockingPaneBar.h"

class CCaptionBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    // A bar across the frame when width is 0, an upright strip of that width otherwise.
    CCaptionBar(int controlId, int height, int width = 0, QWidget *parent = nullptr);
};
