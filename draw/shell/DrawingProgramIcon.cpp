#include "DrawingProgramIcon.h"

#include "guikit/ProgramPictures.h"

#include <QPixmap>

QIcon DrawingProgramIcon()
{
    return QIcon(QPixmap::fromImage(ProgramPictures::picture(ProgramPictures::LoginIcon)));
}
