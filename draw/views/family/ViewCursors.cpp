/*
 * Builds a Qt cursor from the program's picture and hot spot for one number, looking both up on
 * each call.
 */
#include "ViewCursors.h"

#include "guikit/ProgramPictures.h"

#include <QPixmap>

QCursor LoadViewCursor(int number)
{
    const QImage image = ProgramPictures::picture(ProgramPictures::Kind::Cursor, number);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hotSpot = ProgramPictures::cursorHotSpot(number);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}
