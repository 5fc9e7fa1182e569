/*
 * Converts points and lengths between layer units and pixels by subtracting one origin, scaling by
 * the ratio of the extents and adding the other origin. Each setter saves the current pair before
 * it stores the new one, and Swap brings the saved pairs back. The conversions read the current
 * pairs only.
 */
#include "CViewMapping.h"

#include <utility>

namespace {

double Extent(int value)
{
    // Either extent can be the divisor, depending on the direction, so 0 must not get through. A
    // negative extent keeps its sign and mirrors the axis.
    return value == 0 ? 1.0 : static_cast<double>(value);
}

} // namespace

void CViewMapping::SetWindowExt(int cx, int cy)
{
    m_prevWindowExt = m_windowExt;
    m_windowExt = QSize(cx, cy);
}

void CViewMapping::SetViewportExt(int cx, int cy)
{
    m_prevViewportExt = m_viewportExt;
    m_viewportExt = QSize(cx, cy);
}

void CViewMapping::SetWindowOrg(int x, int y)
{
    m_prevWindowOrg = m_windowOrg;
    m_windowOrg = QPoint(x, y);
}

void CViewMapping::SetViewportOrg(int x, int y)
{
    m_prevViewportOrg = m_viewportOrg;
    m_viewportOrg = QPoint(x, y);
}

void CViewMapping::Swap()
{
    std::swap(m_windowExt, m_prevWindowExt);
    std::swap(m_viewportExt, m_prevViewportExt);
    std::swap(m_windowOrg, m_prevWindowOrg);
    std::swap(m_viewportOrg, m_prevViewportOrg);
}

double CViewMapping::ScaleX() const
{
    return Extent(m_viewportExt.width()) / Extent(m_windowExt.width());
}

double CViewMapping::ScaleY() const
{
    return Extent(m_viewportExt.height()) / Extent(m_windowExt.height());
}

void CViewMapping::LayerToDevice(double &x, double &y) const
{
    // With window origin 100 and extent 1000, viewport origin 20 and extent 500, x = 300 gives 200
    // * 500 / 1000 + 20 = 120.
    x = (x - m_windowOrg.x()) * Extent(m_viewportExt.width()) / Extent(m_windowExt.width()) +
        m_viewportOrg.x();
    y = (y - m_windowOrg.y()) * Extent(m_viewportExt.height()) / Extent(m_windowExt.height()) +
        m_viewportOrg.y();
}

void CViewMapping::DeviceToLayer(double &x, double &y) const
{
    x = (x - m_viewportOrg.x()) * Extent(m_windowExt.width()) / Extent(m_viewportExt.width()) +
        m_windowOrg.x();
    y = (y - m_viewportOrg.y()) * Extent(m_windowExt.height()) / Extent(m_viewportExt.height()) +
        m_windowOrg.y();
}

double CViewMapping::LayerToDeviceLength(double length) const
{
    // Lengths take the horizontal ratio alone, and no origin.
    return length * Extent(m_viewportExt.width()) / Extent(m_windowExt.width());
}

double CViewMapping::DeviceToLayerLength(double length) const
{
    return length * Extent(m_windowExt.width()) / Extent(m_viewportExt.width());
}

QTransform CViewMapping::LayerToDeviceTransform() const
{
    const double sx = ScaleX(), sy = ScaleY();
    // Both origins fold into the offset: scale 0.5 with origins 100 and 20 gives 20 - 50 = -30,
    // and 300 * 0.5 - 30 = 120, as in LayerToDevice.
    return QTransform(sx, 0.0, 0.0, sy, m_viewportOrg.x() - m_windowOrg.x() * sx,
                      m_viewportOrg.y() - m_windowOrg.y() * sy);
}
