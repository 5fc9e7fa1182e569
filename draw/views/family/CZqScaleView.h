// The overall-stretch view: while its stretch frame is shown (scaling flag 0) the selection
// tool gets no clicks or moves.
#pragma once

#include "CQoTableToolView.h"

class CZqScaleView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    void SetScaling(int scaling) { m_nScaling = scaling; }
    int GetScaling() const { return m_nScaling; }

protected:
    bool SelectionGateOpen() const override { return m_nScaling != 0; }

private:
    int m_nScaling = 1;
};
