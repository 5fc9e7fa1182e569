#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

// The frozen screen on which an area is chosen: a borderless window over the whole screen
// that shows the picture of the screen taken at its creation, with a cross-hair. The
// first corner is set by a click or the start of a drag, the opposite corner by a second
// click; releasing that click closes with OK. Esc closes with Cancel.
class TScreenCaptureFrm final : public QDialog
{
    Q_OBJECT

public:
    // The screen picture to show and the screen's geometry it covers.
    TScreenCaptureFrm(const QImage &screen, const QRect &geometry, QWidget *parent = nullptr);

    // The rectangle as drawn: the first corner and the last pointer position.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_right; }
    int bottom() const { return m_bottom; }
    // The chosen area; empty when the second corner is not to the lower right.
    QRect selection() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_screen;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_firstCornerSet = false;
    bool m_secondClick = false;
    bool m_dragging = false;
    QPoint m_lastPointer{-1, -1};
};
