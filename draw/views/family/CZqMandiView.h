// The all-over pattern view: while a pattern is being placed the selection tool gets no
// clicks or moves; the main frame finishes a pending pattern when the user leaves the view.
#pragma once

#include "CQoTableToolView.h"

class CZqMandiView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    int HasPendingFill() const;
    void FinishPendingFill();

protected:
    bool SelectionGateOpen() const override;
};
