// One of the two thumbs of the range slider: a small child window that reports how far it is
// dragged along the slider's axis and when it is let go. Reports are queued to the slider.
#pragma once

#include <QWidget>

class CRangeSliderThumb : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Length = 10;
    static constexpr int Breadth = 18;

    CRangeSliderThumb() = default;

    // A visible child of the slider at (0, 0): 10 x 18 when horizontal, 18 x 10 when vertical.
    bool Create(QWidget *slider, bool horizontal, bool isLow);
    bool IsLow() const { return m_isLow; }

signals:
    // Pixels along the axis since the last placement.
    void Dragged(int movement, bool isLow);
    void Released(bool isLow);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int AlongAxis(const QPoint &point) const { return m_horizontal ? point.x() : point.y(); }

    bool m_isLow = false;
    bool m_dragging = false;
    bool m_horizontal = true;
    int m_pressPosition = 0;
};
