// The overview area of the navigation dialog: the active tool view's render thread presents
// the overview of the drawing into it (CQoNavigatorWindow); a double click, and the release
// of a press, centre the active view on the layer point under the pointer.
#pragma once

#include "draw/views/base/CQoNavigatorWindow.h"

#include <optional>

class PaneHost;

class CNavigatorButton : public CQoNavigatorWindow
{
    Q_OBJECT

public:
    explicit CNavigatorButton(PaneHost &host, QWidget *parent = nullptr);

    // The layer point shown at a point of the area: the view's layer extent over the area
    // less 4 pixels a side; nothing for an empty layer or an area 8 pixels wide or high or less.
    static std::optional<QPoint> LayerPointAt(const QRect &layerExtent, QSize area, QPoint point);

    QPoint m_ptStart;
    bool m_bPressed = false;
    bool m_bFirstErase = true;
    bool m_bFirstPaint = true;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    PaneHost &m_host;

    // Centres the active tool view on the layer point under the point; false without one.
    bool CentreViewAt(QPoint point);
};
