// The figure pen view. A, S and D go to the pen alone: the pen's overlay offers them, and
// the base view would fill the drawing (S) or delete drawing-wide (D) on them.
#pragma once

#include "CQoTableToolView.h"

class CZqTuXingPenTool;

class CZqTuXingPenView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    CZqTuXingPenTool *PenTool() const;
    // The graphic-pen mode: the pen captures its figure from a drag selection.
    void SetGraphicPenMode();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
