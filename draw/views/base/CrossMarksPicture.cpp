/*
 * Draws the crosses of several point lists from a cached image and keeps that image in step with
 * the lists. Draw compares the painter's state and the list sizes with those the image was made
 * for, then mends the pixels round the moved points or makes the image whole, and blits it. Make
 * and Mend both read m_look and bring m_shown up to date.
 */
#include "CrossMarksPicture.h"

#include "kernel/ZqPaint.h"

#include <QPaintDevice>

#include <algorithm>

namespace {

// The pixels a cross's arms and frame may reach beyond their geometric extent.
constexpr int kCrossPixelReach = 2;

const QList<CZqPoint> &ListOrNone(const QList<CZqPoint> *list)
{
    static const QList<CZqPoint> none;
    return list ? *list : none;
}

// Two infinite points count as the same place whatever their coordinates, as neither has a cross.
bool SamePlace(const CZqPoint &a, const CZqPoint &b)
{
    return (a.x == b.x && a.y == b.y) || (a.IsInfPt() && b.IsInfPt());
}

} // namespace

CrossMarksPicture::Look CrossMarksPicture::LookOf(const QPainter *painter, COLORREF arms, COLORREF frames,
                                                  double size)
{
    const QPaintDevice *device = painter->device();
    return Look{QSize(device->width(), device->height()),
                painter->transform(),
                painter->background().color(),
                painter->renderHints(),
                arms,
                frames,
                size};
}

CrossMarksPicture::Shown CrossMarksPicture::ShownOf(const QList<CZqPoint> &points)
{
    Shown shown{points};
    for (const CZqPoint &pt : points) {
        if (pt.IsInfPt())
            continue;
        shown.left = shown.any ? std::min(shown.left, pt.x) : pt.x;
        shown.right = shown.any ? std::max(shown.right, pt.x) : pt.x;
        shown.top = shown.any ? std::min(shown.top, pt.y) : pt.y;
        shown.bottom = shown.any ? std::max(shown.bottom, pt.y) : pt.y;
        shown.any = true;
    }
    return shown;
}

// The count of whole makes runs on across a reset.
void CrossMarksPicture::Reset()
{
    m_bValid = false;
    m_image = QImage();
    m_shown.clear();
}

bool CrossMarksPicture::SameCounts(const QList<const QList<CZqPoint> *> &pointLists) const
{
    if (static_cast<size_t>(pointLists.size()) != m_shown.size())
        return false;
    for (qsizetype i = 0; i < pointLists.size(); ++i)
        if (ListOrNone(pointLists.at(i)).size() != m_shown[size_t(i)].points.size())
            return false;
    return true;
}

void CrossMarksPicture::Draw(QPainter *painter, const QList<const QList<CZqPoint> *> &pointLists,
                             COLORREF arms, COLORREF frames, double size)
{
    // Written as a negation so that a NaN size is turned away too.
    if (!painter || !(size > 0.0))
        return;
    const Look look = LookOf(painter, arms, frames, size);
    // SameCounts must come before Mend, which indexes the old and new lists side by side. m_look
    // is stored before Make, which takes the image size and the mapping from it.
    if (!m_bValid || !(look == m_look) || !SameCounts(pointLists) || !Mend(pointLists)) {
        m_look = look;
        Make(pointLists);
    }
    if (m_image.isNull())
        return;
    painter->save();
    // The image is in device pixels, so the view's mapping must not apply to it a second time.
    painter->resetTransform();
    painter->drawImage(QPointF(0, 0), m_image);
    painter->restore();
}

void CrossMarksPicture::Make(const QList<const QList<CZqPoint> *> &pointLists)
{
    ++m_nMade;
    // Set even when the image comes out null, so a device without area does not cause a new
    // attempt at every draw.
    m_bValid = true;
    m_shown.clear();
    m_shown.reserve(static_cast<size_t>(pointLists.size()));
    for (const QList<CZqPoint> *list : pointLists)
        m_shown.push_back(ShownOf(ListOrNone(list)));
    m_image = QImage(m_look.device, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;
    m_image.fill(Qt::transparent);
    // One pass over all the points, as DrawCrosses draws a list: every arm, then every frame.
    QList<CZqPoint> all;
    qsizetype count = 0;
    for (const Shown &shown : m_shown)
        count += shown.points.size();
    all.reserve(count);
    for (const Shown &shown : m_shown)
        all.append(shown.points);
    QPainter picture(&m_image);
    DrawCrossesOf(picture, all);
}

bool CrossMarksPicture::Mend(const QList<const QList<CZqPoint> *> &pointLists)
{
    QRegion moved;
    int count = 0;
    for (qsizetype l = 0; l < pointLists.size(); ++l) {
        const QList<CZqPoint> &points = ListOrNone(pointLists.at(l));
        Shown &shown = m_shown[size_t(l)];
        // The kept copy holds its buffer alive, so an equal address cannot be a new list in reused
        // memory.
        if (points.constData() == shown.points.constData())
            continue;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const CZqPoint &now = points.at(i), &was = shown.points.at(i);
            if (SamePlace(now, was))
                continue;
            // Counted over all lists: 256 moved points are mended, the 257th gives up. Lists
            // already taken over into m_shown do no harm, as Make rebuilds it.
            if (++count > kMostMended)
                return false;
            // The old place has to be erased and the new one drawn; an infinite end of the move
            // has no pixels.
            for (const CZqPoint *pt : {&was, &now})
                if (!pt->IsInfPt())
                    moved |= CrossPixels(*pt);
        }
        // Shares the new buffer, so the next step can skip this list if it stays unchanged.
        shown = ShownOf(points);
    }
    moved &= QRect(QPoint(0, 0), m_look.device);
    if (moved.isEmpty() || m_image.isNull())
        return true;
    QPainter picture(&m_image);
    // Source mode replaces the pixels; painting transparent with SourceOver would leave the old
    // crosses standing.
    picture.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &rect : moved)
        picture.fillRect(rect, Qt::transparent);
    picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Set before DrawCrossesOf applies the view's mapping, so the region is taken as device
    // pixels. Without the clip, neighbours' smoothed edges outside it would be blended twice.
    picture.setClipRegion(moved);
    // Every cross that reaches into the mended pixels is drawn there again, in its order.
    const double size = m_look.size;
    // A coarse box in layer units, wider by a cross's half size, spares most points the exact
    // pixel test below.
    const QRectF near =
        m_look.view.inverted().mapRect(QRectF(moved.boundingRect())).adjusted(-size, -size, size, size);
    QList<CZqPoint> touching;
    for (const Shown &shown : m_shown) {
        if (!shown.Meets(near))
            continue;
        for (const CZqPoint &pt : shown.points)
            if (!pt.IsInfPt() && near.contains(QPointF(pt.x, pt.y)) && moved.intersects(CrossPixels(pt)))
                touching.append(pt);
    }
    DrawCrossesOf(picture, touching);
    return true;
}

// With size 5 and no scaling, a point at (100, 50) gives the square from (95, 45), 10 wide, and
// with the reach (93, 43), 14 wide.
QRect CrossMarksPicture::CrossPixels(const CZqPoint &pt) const
{
    const double size = m_look.size;
    const QRectF layer(pt.x - size, pt.y - size, 2 * size, 2 * size);
    return m_look.view.mapRect(layer).toAlignedRect().adjusted(-kCrossPixelReach, -kCrossPixelReach,
                                                               kCrossPixelReach, kCrossPixelReach);
}

void CrossMarksPicture::DrawCrossesOf(QPainter &painter, const QList<CZqPoint> &points) const
{
    painter.setRenderHints(m_look.hints);
    painter.setBackground(m_look.background);
    painter.setTransform(m_look.view);
    DrawCrosses(&painter, points, m_look.arms, m_look.frames, m_look.size);
}
