// A horizontal value slider drawn from a channel bitmap and an active channel bitmap that
// fills it from the left up to the position, with the value written in its corner. It
// posts WM_SLIDER_MOVING while dragged and WM_SLIDER_MOVED on release and on keys.
#pragma once

#include "SliderGeometry.h"

#include "kernel/ZqTypes.h"

#include <QImage>
#include <QWidget>

class CSliderStatic : public QWidget
{
    Q_OBJECT

public:
    explicit CSliderStatic(QWidget *parent = nullptr, int controlId = 0);

    void SetValueMax(int maximum, bool redraw);
    void SetValueMin(int minimum, bool redraw);
    void SetValueRange(int minimum, int maximum, bool redraw);
    // Within [minimum, maximum] (the minimum wins an empty range); no notification.
    void SetValue(int value);
    int GetValue() const { return m_nPos; }
    int GetPreviousValue() const { return m_nPrevPos; }
    // Returns the previous page.
    int SetStep(int page);
    // Channel 0 unloads both bitmaps. The window takes the channel's size. Transparent: the
    // pixels of the transparent colour (0xFF000000: the colour at the sample point) let the
    // ground show through.
    bool SetTrackBitmaps(int channelId, int activeId, bool transparent, quint32 transparentColour,
                         int sampleX, int sampleY);
    bool IsChannelLoaded() const { return m_bChannelLoaded; }

    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;

signals:
    // After the parent had the posted message.
    void notified(int message, qint64 wParam, qint64 lParam);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    SliderTrack Track() const;
    void DragTo(int x);
    void Post(int message);
    void UnloadBitmaps();

    int m_nMax = 100;
    int m_nMin = 0;
    int m_nPos = 0;
    int m_nPrevPos = 0;
    int m_nPage = 20;
    int m_nChannelWidth = 0;
    int m_nChannelHeight = 0;
    QRect m_rcDraw;
    QImage m_channel;
    QImage m_active;
    bool m_bHasActive = false;
    bool m_bTransparent = false;
    bool m_bChannelLoaded = false;
    bool m_bDragging = false;
    bool m_bFocus = false;
};
