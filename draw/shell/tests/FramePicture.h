#pragma once
// What the main frame puts on the screen: the frame's own window with the tool palette's
// floating window painted over it where it stands, and where a point of a view lands on it.
#include "CMainFrame.h"
#include "CTreeToolMiniFrame.h"

#include "kernel/ZqPaint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

inline QImage FramePicture(CMainFrame &frame)
{
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    QImage picture = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (CTreeToolMiniFrame *palette = frame.treeToolFrame(); palette && palette->isVisible()) {
        QPainter painter(&picture);
        painter.drawPixmap(palette->frameGeometry().topLeft() - frame.mapToGlobal(QPoint(0, 0)),
                           palette->grab());
    }
    return picture;
}

// The palette's place in the frame's picture; empty while it is hidden.
inline QRect PaletteInFrame(CMainFrame &frame)
{
    const CTreeToolMiniFrame *palette = frame.treeToolFrame();
    if (!palette || !palette->isVisible())
        return QRect();
    return QRect(palette->frameGeometry().topLeft() - frame.mapToGlobal(QPoint(0, 0)),
                 palette->frameGeometry().size());
}

// Whether a pixel within radius of p stands out from the canvas.
inline bool StandsOut(const QImage &picture, QPoint p, COLORREF canvas, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (picture.rect().contains(q) &&
                ZqPaint::ColourDistance(ZqPaint::FromQColor(picture.pixelColor(q)), canvas) >=
                    ZqPaint::kMinColourDistance)
                return true;
        }
    return false;
}
