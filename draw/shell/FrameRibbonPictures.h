// The pictures of the commands of the ribbon, the quick-access bar and the status bar, one for
// each command, so that no two commands of different names look alike: the tools of the
// palette show their palette picture, the other commands an icon of the Breeze theme chosen by
// meaning or, where none fits, a small picture drawn here or by the tool's library.
#pragma once

#include <QIcon>

#include <vector>

namespace FrameRibbonPictures {

// The command's picture; a null icon for a command the table does not know or a missing file.
QIcon Picture(int command);
// Every command the table gives a picture, each once.
std::vector<int> Commands();

} // namespace FrameRibbonPictures
