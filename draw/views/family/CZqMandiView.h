// The all-over fill view: while strokes are drawn the selection tool gets no clicks or moves;
// the main frame asks whether to place the pending strokes when the user leaves the view.
#pragma once

#include "CQoTableToolView.h"

class AllOverFillSettings;

class CZqMandiView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    int HasPendingFill() const;
    void FinishPendingFill();
    AllOverFillSettings *GetAllOverTool() const;

protected:
    bool SelectionGateOpen() const override;
};
