// Numbered bitmaps: the program and its libraries put them into the Qt resource tree as
// ":/bitmaps/<number>.bmp" (or .png), so one lookup finds them wherever they were added.
#pragma once

#include <QImage>

// A null image when no bitmap has that number.
QImage LoadBitmapResource(int id);
