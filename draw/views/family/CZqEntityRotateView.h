// The rotate view: made with the input bar's angle fields at "0", so that a centre click waits
// for the sweep until an angle is typed.
#pragma once

#include "CQoTableToolView.h"

class CZqEntityRotateView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqEntityRotateView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);
};
