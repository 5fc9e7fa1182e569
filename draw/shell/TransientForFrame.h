#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the program's own windows above its main frame under a window manager: a window shown
// without an owner window that is visible (a modeless tool window made without a parent, which
// the platform leaves transient for nothing or for the program's hidden group window) becomes
// transient for the frame, so it stays above the frame and comes back with it. Windows of the
// frame shown before the window manager took the frame on are shown again once it comes up.
// Without a window manager nothing keeps a window above its owner: there the frame's windows
// are raised above it whenever the frame is raised by the program or becomes active.
class TransientForFrame final : public QObject
{
public:
    // Watches every window the application shows while the frame lives.
    explicit TransientForFrame(QWidget &frame);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Raises the frame and then its shown windows above it.
    static void RaiseWithItsWindows(QWidget &frame);
    // Raises the frame's shown windows above it: first those that let the input through (the
    // palette's shadow), so each stays under the window it belongs to.
    static void RaiseItsWindows(const QWidget &frame);

private:
    void FrameExposed();

    QPointer<QWidget> m_frame;
    bool m_frameCameUp = false;
};
