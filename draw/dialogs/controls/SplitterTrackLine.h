// The splitter's tracking line: two 1-pixel lines RGB(200, 200, 200) one pixel either side
// of the tracking coordinate, over the parent, transparent for the mouse.
#pragma once

#include <QWidget>

class SplitterTrackLine : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterTrackLine(QWidget *parent);

    // At coordinate along the moving axis; span is the bar's extent along the other axis.
    void Place(bool vertical, int coordinate, int spanFrom, int spanTo);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bVertical = true;
    int m_nCoordinate = 0;
    int m_nSpanFrom = 0;
    int m_nSpanTo = 0;
};
