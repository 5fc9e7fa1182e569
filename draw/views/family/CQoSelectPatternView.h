// The tool view pattern with the select tool as its only member: a click picks, a drag
// selects by rectangle, Delete deletes, Escape clears, and the base view's keys, snapping,
// undo and zoom apply. Registered as the free pen's view until the free pen's own view is.
#pragma once

#include "CQoBaseView.h"
#include "CZqSelectTool.h"

class CQoSelectPatternView : public CQoBaseView
{
    Q_OBJECT

public:
    using CQoBaseView::CQoBaseView;

    void OnInitialUpdate() override;
    void DrawToolOverlay(QPainter *painter) override;
    CZqSelectTool &GetSelectTool() { return m_SelectTool; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The click point of a device position, in layer units and snapped.
    CZqPoint LayerPoint(QPoint device);

    CZqSelectTool m_SelectTool;
};
