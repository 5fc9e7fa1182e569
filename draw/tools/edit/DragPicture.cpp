/*
 * Keeps the dragged copies as an image in device pixels and draws that image under the motion
 * gathered since it was made. Move only extends the motion; Make renders the copies where they are
 * now and sets the motion back to identity, so a caller has to move the copies themselves as well.
 * Draw makes the image again when the view differs or Covers fails, and Shows asks the same
 * without changing anything. Nothing here compares the copies, so any other change to them needs a
 * Reset.
 */
#include "DragPicture.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Endpoint marks, caps and joins reach this far beyond the outline, in pixels.
constexpr int kMarkReach = 16;

} // namespace

void DragPicture::Reset()
{
    m_bValid = false;
    m_image = QImage();
}

void DragPicture::Move(const QTransform &motion)
{
    // QTransform applies the left factor first, so the new motion follows those gathered before.
    m_motion = m_motion * motion;
}

void DragPicture::Draw(QPainter *painter, const Copies &copies)
{
    const QPaintDevice *target = painter->device();
    const QRect device(0, 0, target->width(), target->height());
    const QTransform view = painter->transform();
    if (!m_bValid || view != m_view || !Covers(view.inverted() * m_motion * view, device))
        Make(painter, copies, device);
    if (m_image.isNull()) {
        // Too large a picture to hold: the copies are drawn as they are.
        if (!m_area.isEmpty())
            copies.draw(painter);
        return;
    }
    // Takes a device pixel back to layer units, moves it there and maps it to the device again. At
    // a view scale of 2, a motion of 10 units becomes a step of 20 pixels.
    const QTransform step = view.inverted() * m_motion * view;
    painter->save();
    // Replaces the view's transform, since the image is already at the view's scale: image pixel
    // (0, 0) goes to the corner of m_area, then takes the step.
    painter->setTransform(QTransform::fromTranslate(m_area.left(), m_area.top()) * step);
    // A turned picture takes its nearest pixels: smoothing would cost most of a frame.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(QPointF(0, 0), m_image);
    painter->restore();
}

void DragPicture::Make(QPainter *painter, const Copies &copies, const QRect &device)
{
    ++m_nMade;
    m_bValid = true;
    m_view = painter->transform();
    m_motion = QTransform();
    // The determinant is negative when the view flips an axis, hence the absolute value.
    const double scale = std::sqrt(std::abs(m_view.determinant()));
    // A pen of 2 at scale 3 reaches 16 + 6 = 22 pixels; at scale 0.5 it still reaches 16 + 2 = 18,
    // as the width may be in pixels.
    const int reach = kMarkReach + static_cast<int>(std::ceil(copies.penWidth * std::max(scale, 1.0)));
    m_extent = m_view.mapRect(copies.bounds()).toAlignedRect().adjusted(-reach, -reach, reach, reach);
    const int halfWidth = device.width() / 2, halfHeight = device.height() / 2;
    // For a device of 800 by 600 the picture is at most 1600 by 1200, starting at (-400, -300).
    // m_extent stays unclipped so that Covers can tell missing copies from empty space.
    m_area = m_extent & device.adjusted(-halfWidth, -halfHeight, halfWidth, halfHeight);
    m_image = QImage();
    // The picture still counts as valid here: Draw paints nothing until the motion brings the
    // copies into view.
    if (m_area.isEmpty())
        return;
    m_image = QImage(m_area.size(), QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;
    m_image.fill(Qt::transparent);
    QPainter picture(&m_image);
    picture.setRenderHints(painter->renderHints());
    picture.setBackground(painter->background());
    picture.setBackgroundMode(painter->backgroundMode());
    picture.setTransform(m_view * QTransform::fromTranslate(-m_area.left(), -m_area.top()));
    copies.draw(&picture);
}

void DragPicture::Prepare(QPainter *painter, const Copies &copies)
{
    const QPaintDevice *target = painter->device();
    // The motion is not tested here; Draw does that and makes the picture again if it falls short.
    if (!m_bValid || painter->transform() != m_view)
        Make(painter, copies, QRect(0, 0, target->width(), target->height()));
}

bool DragPicture::Shows(const QPainter *painter) const
{
    const QPaintDevice *target = painter->device();
    const QTransform view = painter->transform();
    return m_bValid && !m_image.isNull() && view == m_view &&
           Covers(view.inverted() * m_motion * view, QRect(0, 0, target->width(), target->height()));
}

// Maps the device back to where its pixels lay when the picture was made and keeps the part within
// the copies' extent. If nothing is left, the copies are off the screen and no new picture is
// needed. A step without an inverse counts as not covered.
bool DragPicture::Covers(const QTransform &step, const QRect &device) const
{
    bool invertible = false;
    const QTransform back = step.inverted(&invertible);
    if (!invertible)
        return false;
    const QRect needed = back.mapRect(QRectF(device)).toAlignedRect() & m_extent;
    return needed.isEmpty() || m_area.contains(needed);
}
