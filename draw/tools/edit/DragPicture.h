// The picture of a large drag image: the copies are drawn once, at the view's scale, into a
// picture of their own; each step of the gesture then draws that picture moved or turned as the
// copies were, one blit whatever their number. The picture is drawn again when the view's
// mapping changes or the motion brings in a part of the copies the picture does not hold (it
// holds what lies within half a view of the screen).
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <functional>

class QPainter;

class DragPicture
{
public:
    // The copies as they are now: their bounds in layer units, the widest pen (layer units or
    // pixels, whichever is more) and how to draw them.
    struct Copies
    {
        std::function<QRectF()> bounds;
        double penWidth = 0.0;
        std::function<void(QPainter *)> draw;
    };

    // Forgets the picture: the copies changed other than by a motion.
    void Reset();
    // The copies moved by motion, in layer units.
    void Move(const QTransform &motion);
    // Draws the copies through the picture, making it first where it is missing or does not
    // show what the copies now look like on painter's device.
    void Draw(QPainter *painter, const Copies &copies);
    // Makes the picture for painter's device where it is missing or shows another mapping,
    // drawing nothing: the gesture's first step then only draws it.
    void Prepare(QPainter *painter, const Copies &copies);
    // Whether Draw on painter would only draw the picture, moved as the copies were, without
    // making it again or drawing the copies themselves.
    bool Shows(const QPainter *painter) const;
    // Times the picture was made since construction.
    int MadeCount() const { return m_nMade; }

private:
    void Make(QPainter *painter, const Copies &copies, const QRect &device);
    // True when every pixel the moved copies cover on the device is in the picture.
    bool Covers(const QTransform &step, const QRect &device) const;

    QImage m_image;
    // The picture's place on the device, and the copies' whole extent there, when it was made.
    QRect m_area, m_extent;
    QTransform m_view, m_motion;
    bool m_bValid = false;
    int m_nMade = 0;
};
