// The material-tip view: the base view's behaviour, and the main frame's material-tips
// command turning the layer's tips on and off.
#pragma once

#include "CQoTableToolView.h"

class CZqDisplayMatMessageView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    // On: clear, build, show and place the tips; off: hide and clear them.
    void ShowMaterialTips(int show);
};
