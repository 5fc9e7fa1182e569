// A paint device that keeps where painting lands: the bounding rectangle, in device pixels, of
// everything painted on it, pens, caps, joins and text included (a few pixels generous). Alone
// it draws nothing; given a target it also passes every state change and drawing on to a
// painter of the target, so one pass both draws and measures. The render draws the tool
// overlay through it, so that the next render restores only those pixels of the composed
// buffer.
#pragma once

#include <QPaintDevice>
#include <QRect>

#include <memory>

class CPaintBoundsEngine;

class CPaintBounds : public QPaintDevice
{
public:
    // A device of like's size and resolution, so text measures as it draws on like; with a
    // target (of like's size and resolution), painting on the device also paints on it.
    explicit CPaintBounds(const QPaintDevice &like, QPaintDevice *target = nullptr);
    ~CPaintBounds() override;

    QPaintEngine *paintEngine() const override;
    // Everything painted since construction, clipped to the device; empty when nothing was.
    QRect Bounds() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpiX, m_dpiY, m_physicalDpiX, m_physicalDpiY, m_depth;
    std::unique_ptr<CPaintBoundsEngine> m_engine;
};
