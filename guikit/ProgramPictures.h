// The pictures that the programs name by resource number: each number stands for an icon of
// the Breeze icon theme or for a small picture drawn here, rendered at the size asked for.
#pragma once

#include <QImage>
#include <QSize>

namespace ProgramPictures {

// Numbers of the pictures the drawing program's start and popups use.
enum Number : int
{
    LoginIcon = 128,
    PopupSuccess = 174,
    PopupRefusal = 316,
    LoginBanner = 537,
    PopupPaperState = 614,
    Splash = 936,
};

// The folder the Breeze icons are read from (QELVO_ICON_FOLDER, else the system's).
QString breezeFolder();
// Whether the table has the number.
bool contains(int number);
// The picture's own size (the size it is drawn at by default).
QSize naturalSize(int number);
// The picture rendered at size (its natural size when size is empty); a null image for a
// number the table does not have or an icon file that is missing.
QImage picture(int number, QSize size = {});

} // namespace ProgramPictures
