// A tick scale with two thumbs that select a sub-range (low, high) of an integer range. The
// control lays its thumbs out at the first paint, with the whole range selected, and tells its
// parent through Command (its control number) when a thumb let go changed the selection.
#pragma once

#include "CRangeSliderThumb.h"

#include <QWidget>

class CRangeSliderCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Thickness = 19;
    static constexpr int Height = 27;

    CRangeSliderCtrl();

    // Made 27 pixels tall (horizontal) or wide (vertical) at the rectangle's place, visible,
    // with its two thumbs.
    bool Create(QWidget *parent, const QRect &rect, bool horizontal, int id);
    // 1 when taken (see RangeSliderGeometry::IsValidRange), 0 and nothing changed otherwise.
    // The selection becomes the whole range; the thumbs show it at their next placement.
    int SetRange(int minimum, int maximum, int step);
    void GetRange(int &minimum, int &maximum, int &step) const;
    void GetSelection(int &low, int &high) const;
    void SetSelection(int low, int high) { SetThumbPositions(low, high, true, true); }
    // Nothing before the control is laid out.
    void SetThumbPositions(int low, int high, bool moveLow, bool moveHigh);

    bool IsLaidOut() const { return m_laidOut; }
    const CRangeSliderThumb &LowThumb() const { return m_lowThumb; }
    const CRangeSliderThumb &HighThumb() const { return m_highThumb; }
    int ControlId() const { return m_id; }

signals:
    void Command(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();
    void OnThumbDragged(int movement, bool isLow);
    void OnThumbReleased(bool isLow);
    double TrackScale() const;

    int m_minimum = 0;
    int m_maximum = 200;
    int m_step = 10;
    int m_low = 0;
    int m_high = 200;
    int m_notifiedLow = 0;
    int m_notifiedHigh = 200;
    int m_id = 0;
    bool m_horizontal = true;
    bool m_laidOut = false;
    bool m_layoutQueued = false;
    CRangeSliderThumb m_lowThumb;
    CRangeSliderThumb m_highThumb;
};
