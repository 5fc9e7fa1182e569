/*
 * Builds a new icon from the login picture on each call.
 */
#include "ProgramIcon.h"

#include "guikit/ProgramPictures.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    return QIcon(QPixmap::fromImage(ProgramPictures::picture(ProgramPictures::LoginIcon)));
}
