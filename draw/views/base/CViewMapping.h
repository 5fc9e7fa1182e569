// The coordinate mapping that a document's views share: window extent and origin (layer
// units), viewport extent and origin (pixels), each with the value it had before its last
// change. Layer units are millimetres with y down.
#pragma once

#include <QPoint>
#include <QSize>
#include <QTransform>

class CViewMapping
{
public:
    QSize GetWindowExt() const { return m_windowExt; }
    QSize GetViewportExt() const { return m_viewportExt; }
    QPoint GetWindowOrg() const { return m_windowOrg; }
    QPoint GetViewportOrg() const { return m_viewportOrg; }

    // Each keeps the current pair as the previous one, then stores the new pair.
    void SetWindowExt(int cx, int cy);
    void SetViewportExt(int cx, int cy);
    void SetWindowOrg(int x, int y);
    void SetViewportOrg(int x, int y);
    // Exchanges the current and the previous value of all four pairs.
    void Swap();

    // Layer units to pixels and back, in doubles without rounding. An extent of 0 counts as 1.
    void LayerToDevice(double &x, double &y) const;
    void DeviceToLayer(double &x, double &y) const;
    double LayerToDeviceLength(double length) const;
    double DeviceToLayerLength(double length) const;
    // The painter transform from layer units to pixels.
    QTransform LayerToDeviceTransform() const;

    bool operator==(const CViewMapping &other) const = default;

private:
    double ScaleX() const;
    double ScaleY() const;

    QSize m_windowExt{1000, 1000};
    QSize m_viewportExt{1000, 1000};
    QPoint m_windowOrg;
    QPoint m_viewportOrg;
    QSize m_prevWindowExt{1000, 1000};
    QSize m_prevViewportExt{1000, 1000};
    QPoint m_prevWindowOrg;
    QPoint m_prevViewportOrg;
};
