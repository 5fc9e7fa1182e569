/*
 * Draws a rectangle with up to eight handles, tells which part lies under a point, and lets the
 * user drag an edge, a corner or the whole. Track runs a nested event loop that filters the events
 * of a widget. Each move derives a new rectangle from the one the drag began with, passes it
 * through AdjustRect, stores it, asks for a repaint and reports the old one to OnChangedRect. Line
 * colour, hatch and cursors are shared by all trackers through TrackerResources, while the handle
 * size is copied at construction.
 */
#include "CPicTracker.h"

#include "TrackerResources.h"
#include "guikit/ProgramPictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

// A drag that allows inversion can leave left at 50 and right at 20; this gives 20 to 50 and
// leaves the original alone.
ItemRect Normalized(const ItemRect &r)
{
    ItemRect n = r;
    if (n.left > n.right)
        std::swap(n.left, n.right);
    if (n.top > n.bottom)
        std::swap(n.top, n.bottom);
    return n;
}

ItemRect Inflated(const ItemRect &r, int by)
{
    return r.shrunk(-by);
}

// Right and bottom lie outside, so two rectangles that touch never claim the same point.
bool Contains(const ItemRect &r, QPoint p)
{
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

bool operator==(const ItemRect &a, const ItemRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Which edges a hit drags: left, top, right, bottom.
struct Edges
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

Edges EdgesOf(int hit)
{
    switch (hit) {
    case CPicTracker::hitTopLeft:
        return {true, true, false, false};
    case CPicTracker::hitTopRight:
        return {false, true, true, false};
    case CPicTracker::hitBottomRight:
        return {false, false, true, true};
    case CPicTracker::hitBottomLeft:
        return {true, false, false, true};
    case CPicTracker::hitTop:
        return {false, true, false, false};
    case CPicTracker::hitRight:
        return {false, false, true, false};
    case CPicTracker::hitBottom:
        return {false, false, false, true};
    case CPicTracker::hitLeft:
        return {true, false, false, false};
    // Moving all four edges shifts the rectangle without resizing it; hitMiddle takes this path.
    default:
        return {true, true, true, true};
    }
}

// The drag: pointer and key events of the grabbing widget until release or cancel.
class TrackLoop : public QObject
{
public:
    TrackLoop(CPicTracker &tracker, QWidget *widget, QPoint start, int hit)
        : m_tracker(tracker), m_widget(widget), m_start(start), m_hit(hit), m_original(tracker.m_rect)
    {
    }

    // Blocks until Finish quits the loop, while the program goes on handling its other events. The
    // tracker must therefore outlive the call. True only when a release of the left button ended
    // the drag.
    bool Run()
    {
        m_widget->installEventFilter(this);
        // A widget that goes away ends the drag as cancelled instead of leaving the loop running.
        connect(m_widget, &QObject::destroyed, this, [this] {
            m_widget = nullptr;
            Finish(false);
        });
        // The grabs bring pointer and key events to the widget even when the pointer is outside it
        // or another widget has the focus.
        m_widget->grabMouse();
        m_widget->grabKeyboard();
        m_loop.exec();
        if (m_widget) {
            m_widget->releaseKeyboard();
            m_widget->releaseMouse();
            m_widget->removeEventFilter(this);
        }
        return m_accepted;
    }

protected:
    // Handled events return true and do not reach the widget itself. The rest, paint events among
    // them, pass through, so the widget can redraw during the drag.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            MoveTo(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                Finish(true);
            return true;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                Finish(false);
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                Finish(false);
            return true;
        default:
            return false;
        }
    }

private:
    void MoveTo(QPoint point)
    {
        // Measured from the start of the drag, not from the last move, so limits applied on the
        // way do not add up as drift. With the start at x 100 and a left edge of 40, moves to 110
        // and 130 give 50 and 70.
        const QPoint delta = point - m_start;
        const Edges edges = EdgesOf(m_hit);
        ItemRect rect = m_original;
        if (edges.left)
            rect.left += delta.x();
        if (edges.right)
            rect.right += delta.x();
        if (edges.top)
            rect.top += delta.y();
        if (edges.bottom)
            rect.bottom += delta.y();
        // Moving the whole keeps its size, so only a resize is held to the minimum.
        if (m_hit != CPicTracker::hitMiddle && !m_tracker.m_bAllowInvert)
            KeepMinimum(rect, edges);
        m_tracker.AdjustRect(m_hit, &rect);
        // Holding an edge at its minimum, for example, causes no repaint and no notice.
        if (rect == m_tracker.m_rect)
            return;
        const ItemRect old = m_tracker.m_rect;
        // Stored before the repaint and the notice, so that both find the new rectangle in the
        // tracker.
        m_tracker.m_rect = rect;
        m_tracker.DrawTrackerRect(rect, m_widget);
        m_tracker.OnChangedRect(old);
    }

    // The dragged edge gives way and the opposite one stays: with a minimum of 10, a left edge
    // dragged to 95 against a right edge of 100 goes back to 90. If neither edge of a pair is
    // dragged, the right or bottom one moves.
    void KeepMinimum(ItemRect &rect, const Edges &edges) const
    {
        const QSize minimum = m_tracker.m_sizeMin;
        if (rect.right - rect.left < minimum.width()) {
            if (edges.left)
                rect.left = rect.right - minimum.width();
            else
                rect.right = rect.left + minimum.width();
        }
        if (rect.bottom - rect.top < minimum.height()) {
            if (edges.top)
                rect.top = rect.bottom - minimum.height();
            else
                rect.bottom = rect.top + minimum.height();
        }
    }

    // A cancel puts the first rectangle back and repaints, but does not call OnChangedRect.
    // m_rectLast takes the outcome in both cases.
    void Finish(bool accepted)
    {
        m_accepted = accepted;
        if (!accepted) {
            m_tracker.m_rect = m_original;
            m_tracker.DrawTrackerRect(m_original, m_widget);
        }
        m_tracker.m_rectLast = m_tracker.m_rect;
        m_loop.quit();
    }

    CPicTracker &m_tracker;
    QPointer<QWidget> m_widget;
    QPoint m_start;
    int m_hit;
    ItemRect m_original;
    QEventLoop m_loop;
    bool m_accepted = false;
};

} // namespace

CPicTracker::CPicTracker() : CPicTracker(ItemRect{}, 0) {}

CPicTracker::CPicTracker(const ItemRect &rect, int style) : m_rect(rect), m_nStyle(style)
{
    m_nHandleSize = TrackerResources::instance().handleSize;
    // Leaves room for two handles side by side: size 4 gives a minimum of 8 by 8.
    m_sizeMin = QSize(2 * m_nHandleSize, 2 * m_nHandleSize);
}

int CPicTracker::GetHandleSize() const
{
    return m_nHandleSize;
}

// The area with its outer handles or border: with handle size 4, an extent of 10 to 50 becomes 6
// to 54.
ItemRect CPicTracker::GetTrueRect() const
{
    ItemRect r = Normalized(m_rect);
    if (m_nStyle & (resizeOutside | hatchedBorder))
        r = Inflated(r, GetHandleSize());
    return r;
}

// Bit n stands for hit code n. The corners, 0 to 3, are always present; top and bottom (0x50) need
// enough width, right and left (0xA0) enough height. With handle size 4 that means at least 17,
// since 17 - 12 is more than 4.
unsigned CPicTracker::GetHandleMask() const
{
    unsigned mask = 0x0F;
    const ItemRect r = GetTrueRect();
    const int size = 3 * GetHandleSize();
    if (r.width() - size > 4)
        mask |= 0x50;
    if (r.height() - size > 4)
        mask |= 0xA0;
    return mask;
}

ItemRect CPicTracker::GetHandleRect(int handle) const
{
    // A code out of range or a handle that is masked out gives an empty rectangle, which callers
    // detect by its width.
    if (handle < hitTopLeft || handle > hitLeft || !(GetHandleMask() & (1u << handle)))
        return {};
    const ItemRect r = Normalized(m_rect);
    const int s = GetHandleSize();
    // Outer handles end at the edge, inner ones begin there: with left at 10 and size 4, a left
    // handle covers 6 to 10 or 10 to 14.
    const bool outside = m_nStyle & resizeOutside;
    const int left = outside ? r.left - s : r.left;
    const int right = outside ? r.right : r.right - s;
    const int top = outside ? r.top - s : r.top;
    const int bottom = outside ? r.bottom : r.bottom - s;
    const int middleX = r.left + (r.width() - s) / 2;
    const int middleY = r.top + (r.height() - s) / 2;
    // Both tables are indexed by hit code: the corners clockwise from the top left, then top,
    // right, bottom and left.
    static constexpr int xs[] = {0, 2, 2, 0, 1, 2, 1, 0}; // 0 left, 1 middle, 2 right
    static constexpr int ys[] = {0, 0, 2, 2, 0, 1, 2, 1};
    const int x = xs[handle] == 0 ? left : xs[handle] == 1 ? middleX : right;
    const int y = ys[handle] == 0 ? top : ys[handle] == 1 ? middleY : bottom;
    return {x, y, x + s, y + s};
}

// A drag changes the fields of m_rect, not the sides as seen. With left at 50 and right at 20, the
// handle seen at the top left (0) becomes top right (1), whose drag moves the right field, the one
// actually drawn there.
int CPicTracker::NormalizeHit(int hit) const
{
    if (hit < hitTopLeft || hit > hitLeft)
        return hit;
    static constexpr int mirroredX[] = {1, 0, 3, 2, 4, 7, 6, 5};
    static constexpr int mirroredY[] = {3, 2, 1, 0, 6, 5, 4, 7};
    if (m_rect.left > m_rect.right)
        hit = mirroredX[hit];
    if (m_rect.top > m_rect.bottom)
        hit = mirroredY[hit];
    return hit;
}

// Handles come before the body, because inner ones lie within it, and corners come before sides
// where they overlap. Callers take a negative result as a miss.
int CPicTracker::HitTest(QPoint point) const
{
    if (m_nStyle & (resizeInside | resizeOutside)) {
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            const ItemRect square = GetHandleRect(handle);
            if (square.width() > 0 && Contains(square, point))
                return NormalizeHit(handle);
        }
    }
    return Contains(GetTrueRect(), point) ? hitMiddle : hitNothing;
}

bool CPicTracker::SetCursor(QWidget *widget, QPoint point) const
{
    int hit = HitTest(point);
    if (hit < 0 || !widget)
        return false;
    // HitTest reports the hatched border as hitMiddle; a point in that ring but outside the
    // rectangle itself gets the border's cursor.
    if (hit == hitMiddle && (m_nStyle & hatchedBorder) && !Contains(Normalized(m_rect), point))
        hit = hitBorder;
    widget->setCursor(ProgramPictures::cursorShape(CursorResource(hit)).value_or(Qt::ArrowCursor));
    return true;
}

void CPicTracker::Draw(QPainter &painter) const
{
    const TrackerResources &shared = TrackerResources::instance();
    const ItemRect r = Normalized(m_rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_nStyle & (solidLine | dottedLine)) {
        painter.setPen(QPen(shared.lineColour, 0, (m_nStyle & solidLine) ? Qt::SolidLine : Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // QPainter draws the right and bottom lines at x + width and y + height, so 1 is taken off
        // to keep them on the last pixels inside.
        painter.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    }
    const QBrush hatch(shared.hatch);
    if (m_nStyle & hatchInside)
        painter.fillRect(r.toRect(), hatch);
    if (m_nStyle & hatchedBorder) {
        // Subtracting the inner rectangle leaves the ring alone, so the content is not hatched
        // over.
        const QRegion ring = QRegion(Inflated(r, GetHandleSize()).toRect()) - QRegion(r.toRect());
        for (const QRect &band : ring)
            painter.fillRect(band, hatch);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            const ItemRect square = GetHandleRect(handle);
            if (square.width() > 0)
                painter.fillRect(square.toRect(), ColorOfRef(m_crHandle));
        }
    }
    painter.restore();
}

// False without any drag when the point misses or there is no widget. Otherwise m_rect holds the
// result on return, and the choice about inversion stays stored in the tracker.
bool CPicTracker::Track(QWidget *widget, QPoint point, bool allowInvert)
{
    const int hit = HitTest(point);
    if (!widget || hit < 0)
        return false;
    m_bAllowInvert = allowInvert;
    TrackLoop loop(*this, widget, point, hit);
    return loop.Run();
}

// Paints nothing itself; it asks the capture window, or the given widget when there is none, to
// repaint all but the area under the hint box.
void CPicTracker::DrawTrackerRect(const ItemRect &, QWidget *widget)
{
    QWidget *target = m_capture ? m_capture.data() : widget;
    if (!target)
        return;
    QRegion region(target->rect());
    if (m_hintBox)
        region -= QRegion(QRect(m_hintBox->mapTo(target, QPoint(0, 0)), m_hintBox->size()));
    m_rgnUpdate = region;
    target->update(region);
}

// Runs before the new rectangle is compared and stored, so a change written through the pointer
// takes effect.
void CPicTracker::AdjustRect(int, ItemRect *) {}

void CPicTracker::OnChangedRect(const ItemRect &) {}

// The handle colour belongs to this tracker, but the line colour is shared and changes the outline
// of all trackers.
void CPicTracker::SetHandleColor(COLORREF colour)
{
    m_crHandle = colour;
    TrackerResources::instance().lineColour = ColorOfRef(colour);
}

void CPicTracker::LoadCursors(int northSouth, int westEast, int northWestSouthEast, int northEastSouthWest,
                              int fourWay)
{
    auto &cursors = TrackerResources::instance().cursors;
    // The index is the hit code: opposite corners share a cursor, as do opposite sides.
    cursors[0] = cursors[2] = northWestSouthEast;
    cursors[1] = cursors[3] = northEastSouthWest;
    cursors[4] = cursors[6] = northSouth;
    cursors[5] = cursors[7] = westEast;
    cursors[8] = fourWay;
}

// Codes outside the table give 0, hitNothing among them.
int CPicTracker::CursorResource(int hit)
{
    const auto &cursors = TrackerResources::instance().cursors;
    return hit >= 0 && hit < int(cursors.size()) ? cursors[size_t(hit)] : 0;
}

QColor CPicTracker::SharedLineColour()
{
    return TrackerResources::instance().lineColour;
}

// The hint box has to be a descendant of the capture window, because DrawTrackerRect maps its
// position with mapTo.
void CPicTracker::SetCaptureWindow(QWidget *capture, QWidget *hintBox)
{
    m_capture = capture;
    m_hintBox = hintBox;
}
