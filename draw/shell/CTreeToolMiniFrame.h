// The floating frame of the tool palette's bar: a tool window with a thin caption whose
// borders only move it, half transparent while it moves, with a drop shadow behind it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class CShadowWnd;
class CTreeToolBar;

class CTreeToolMiniFrame : public QWidget
{
    Q_OBJECT

public:
    // The height the look adds to the caption.
    static constexpr int CaptionExtras = 4;
    static constexpr int CaptionHeight = 8 + CaptionExtras;
    static constexpr int Border = 2;

    explicit CTreeToolMiniFrame(CTreeToolBar &bar, QWidget *owner);
    ~CTreeToolMiniFrame() override;

    // Where the frame floats for the settings' left and top on a screen of that size.
    static QPoint FloatingPosition(int left, int top, QSize screen);
    // The drawing area's top left corner for a frame of that size, never above the ribbon's
    // bottom edge, kept on the screen across; raised so its bottom stays inside the drawing
    // area when the area is lower than the frame.
    static QPoint DrawingsCorner(QSize size, const QRect &screen, const QRect &ribbon,
                                 const QRect &drawingArea);
    // Where a frame of that size floats for the place it was given: there while it lies whole
    // on the screen and covers no part of the ribbon, else at the drawings' corner.
    static QPoint ClearOfRibbon(QPoint given, QSize size, const QRect &screen, const QRect &ribbon,
                                const QRect &drawingArea);

    CTreeToolBar &bar() const { return m_bar; }
    CShadowWnd *shadow() const { return m_shadow.get(); }
    bool isMoving() const { return m_bMoving; }

signals:
    // A move by the user's hand ended.
    void movedByHand();

protected:
    // Whether the frame turns translucent while it moves (more than 8 bits a pixel).
    virtual bool TranslucentMoves() const;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The frame floats while its bar shows: a bar hidden takes its frame along, shown again
    // brings it back.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EndMove();

    CTreeToolBar &m_bar;
    std::unique_ptr<CShadowWnd> m_shadow;
    bool m_bMoving = false;
    QPoint m_grab;
    // Where the frame stood at the press: a press and release without a move (a click on a
    // tool cell reaches the frame too) moves nothing.
    QPoint m_pressedAt;
};
