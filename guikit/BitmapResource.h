// Numbered bitmaps and "PNGLOAD" pictures: a library or a test may put its own into the Qt
// resource tree as ":/bitmaps/<number>.bmp" (or .png) and ":/pngload/<number>.png"; those
// win over the program's picture table (ProgramPictures), which holds the rest.
#pragma once

#include <QImage>

// A null image when no bitmap has that number.
QImage LoadBitmapResource(int id);
// A null image when no "PNGLOAD" picture has that number.
QImage LoadPngResource(int id);
