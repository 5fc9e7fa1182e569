// A bar 5 pixels across that the user drags to move the border between two areas of its
// parent. While dragging, two 1-pixel lines follow the pointer within the range; on release
// the bar moves there and sends WM_NOTIFY (code SPN_DRAGGED) with the distance moved.
#pragma once

#include <QPointer>
#include <QWidget>

class SplitterTrackLine;

// The record a WM_NOTIFY of the bar points at (lParam), valid while it is delivered.
struct SplitterNotify
{
    QWidget *from = nullptr;
    int controlId = 0;
    int code = 0;
    int distance = 0;
};

class CSplitterCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Thickness = 5;
    static constexpr int Vertical = 1;
    static constexpr int Horizontal = 2;

    explicit CSplitterCtrl(QWidget *parent = nullptr);
    ~CSplitterCtrl() override;

    // Vertical (moves left and right) when the rectangle is narrower than high. The range
    // starts collapsed to the bar's centre; the owner sets it afterwards.
    bool Create(const QRect &rect, QWidget *parent, int controlId);
    // The allowed tracking coordinate in the parent's coordinates.
    void SetRange(int minimum, int maximum);
    int Orientation() const { return m_nOrientation; }
    int RangeMin() const { return m_nMin; }
    int RangeMax() const { return m_nMax; }
    bool IsDragging() const { return m_bDragging; }
    // Moves one horizontal edge of the window: edge 3 the bottom by +delta, edge 4 the top
    // by -delta; the window is repainted in any case.
    static void ChangeHeight(QWidget *window, int delta, int edge);

signals:
    // After the parent had the WM_NOTIFY: the control number and the distance.
    void notified(int message, qint64 wParam, qint64 lParam);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int Axis(QPoint point) const;
    QPoint CentreInParent() const;
    void ShowTrackLine();

    bool m_bDragging = false;
    int m_nOrientation = Vertical;
    QPoint m_ptTrack; // in the parent's coordinates
    int m_nMin = -1;
    int m_nMax = -1;
    int m_nStart = 0;
    QPointer<SplitterTrackLine> m_trackLine;
};
