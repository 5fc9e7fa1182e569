// Windows that fit the screen: a window no larger than the screen's work area and moved inside
// it where it runs out, or centred in it, frame and caption included.
#pragma once

#include <QMargins>
#include <QRect>

class QSize;
class QWidget;

namespace ScreenFit {

// The frame a window of that geometry takes: what the window manager put around it, or, while
// it has none yet, a usual caption and border.
QMargins FrameMargins(const QRect &geometry, const QRect &frameGeometry);
// The geometry (client area) that keeps a window with that frame inside area: shrunk to it,
// then moved in from the edges it crosses.
QRect Inside(const QRect &geometry, const QMargins &frame, const QRect &area);
// The geometry (client area) of a window of the wanted size, shrunk to what area leaves it
// beside its frame, with the frame centred in area.
QRect Centred(const QSize &wanted, const QMargins &frame, const QRect &area);
// Applies Inside to a window on the work area of its screen.
void KeepInsideScreen(QWidget &window);
// Applies Centred to a window on the work area of its screen (its parent's, when it has one).
// Before the window manager frames the window the usual frame stands for its own; once it has
// framed it at its first showing, the window is centred again by its real frame.
void CentreOnScreen(QWidget &window, const QSize &wanted);

} // namespace ScreenFit
