// The multi-label view: the multi-label engine alone; Escape empties its inner label engine's
// leader before the key goes on.
#pragma once

#include "CQoTableToolView.h"

class CZqMultiLabelView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

protected:
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;
};
