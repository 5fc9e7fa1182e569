// The selection rectangle of the screen capture: hatched or lined border, eight resize
// handles in the handle colour, hit testing, cursors and the drag loop that moves or resizes
// the rectangle (release keeps it, Escape or the right button puts it back).
#pragma once

#include "OwnerDraw.h"

#include "kernel/ZqTypes.h"

#include <QPointer>
#include <QRegion>
#include <QSize>

class QPainter;
class QWidget;

class CPicTracker
{
public:
    enum StyleFlags
    {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit
    {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };
    // The cursor of the hatched border around the rectangle.
    static constexpr int hitBorder = 9;

    CPicTracker();
    CPicTracker(const ItemRect &rect, int style);

    void Draw(QPainter &painter) const;
    // Sets the widget's cursor for the hit at point; false over nothing.
    bool SetCursor(QWidget *widget, QPoint point) const;
    int HitTest(QPoint point) const;
    // Drags from point (on a handle or inside) until the left button is released (true) or
    // Escape or the right button cancels (false, the rectangle restored).
    bool Track(QWidget *widget, QPoint point, bool allowInvert = false);
    // The rectangle with what is drawn outside it (outside handles, hatched border).
    ItemRect GetTrueRect() const;
    // The handle's square, empty for a handle the mask leaves out.
    ItemRect GetHandleRect(int handle) const;

    // Called by the drag loop for every intermediate and the final rectangle: repaints the
    // capture window except its hint box.
    virtual void DrawTrackerRect(const ItemRect &rect, QWidget *widget);
    virtual void AdjustRect(int handle, ItemRect *rect);
    virtual void OnChangedRect(const ItemRect &old);
    // Bits of the handles shown: corners always, the middle ones on long enough edges.
    virtual unsigned GetHandleMask() const;
    virtual ~CPicTracker() = default;
    virtual int GetHandleSize() const;

    // The handle colour; the line colour of every tracker from now on.
    void SetHandleColor(COLORREF colour);
    // The cursor resources of the hits (four-way at 8; 9 stays).
    static void LoadCursors(int northSouth, int westEast, int northWestSouthEast, int northEastSouthWest,
                            int fourWay);
    static int CursorResource(int hit);
    // The line colour every tracker draws its solid and dotted border with.
    static QColor SharedLineColour();

    // The full-screen window the tracker is drawn on and its hint box.
    void SetCaptureWindow(QWidget *capture, QWidget *hintBox);
    // The region DrawTrackerRect last invalidated.
    const QRegion &UpdateRegion() const { return m_rgnUpdate; }

    ItemRect m_rect;
    int m_nStyle = 0;
    QSize m_sizeMin;
    int m_nHandleSize = 4;
    bool m_bAllowInvert = false;
    ItemRect m_rectLast;
    bool m_bErase = false;
    bool m_bFinalErase = false;
    COLORREF m_crHandle = 0;

private:
    int NormalizeHit(int hit) const;

    QPointer<QWidget> m_capture;
    QPointer<QWidget> m_hintBox;
    QRegion m_rgnUpdate;
};
