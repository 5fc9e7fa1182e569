// The pictures that the programs name by resource number: each number stands for an icon of
// the Breeze icon theme or for a small picture drawn here, rendered at the size asked for.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace ProgramPictures {

// Where a number comes from: the programs' pictures by number, their bitmap resources and
// their "PNGLOAD" resources. The same number may stand for different pictures of two kinds.
enum class Kind
{
    Picture,
    Bitmap,
    PngLoad,
    // Cursor resources drawn as pictures (32 x 32, the hot spot by cursorHotSpot).
    Cursor,
};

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

// Bitmaps of the owner-drawn controls.
enum BitmapNumber : int
{
    SliderChannel = 510,
    SliderActiveChannel = 511,
    HintBoxBackground = 943,
    CurveStrip = 1096,
    CurveStripSelected = 1097,
};

// "PNGLOAD" icons of the owner-drawn controls.
enum PngNumber : int
{
    MarkOff = 1146,
    MarkOn = 1147,
};

// Cursor resources of the rectangle tracker.
enum CursorNumber : int
{
    CursorNorthWestSouthEast = 30983,
    CursorNorthEastSouthWest = 30984,
    CursorNorthSouth = 30985,
    CursorWestEast = 30986,
    CursorFourWay = 30987,
    CursorMove = 30988,
};

// The folder the Breeze icons are read from (QELVO_ICON_FOLDER, else the system's).
QString breezeFolder();
// Whether the table has the number of that kind.
bool contains(Kind kind, int number);
inline bool contains(int number)
{
    return contains(Kind::Picture, number);
}
// The picture's own size (the size it is drawn at by default).
QSize naturalSize(Kind kind, int number);
inline QSize naturalSize(int number)
{
    return naturalSize(Kind::Picture, number);
}
// The picture rendered at size (its natural size when size is empty); a null image for a
// number the table does not have or an icon file that is missing.
QImage picture(Kind kind, int number, QSize size = {});
inline QImage picture(int number, QSize size = {})
{
    return picture(Kind::Picture, number, size);
}
// The icon file a tool cell's bitmap is drawn from; empty for a number that is no tool cell.
QString toolCellIconPath(int number);
// The hot spot of a Kind::Cursor picture.
QPoint cursorHotSpot(int number);
// The cursor shape a cursor resource number stands for; nothing for an unknown number.
std::optional<Qt::CursorShape> cursorShape(int number);

} // namespace ProgramPictures
