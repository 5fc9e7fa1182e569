// The arithmetic of the fabric editor's picture pane, shared by its paint, its mouse handlers,
// its commands and the tests: the picture fitted into the pane, the tile frame with its eight
// handles, the picture area under the frame, the strip between the range slider's lines, the
// turn of a rotating drag and the dominant colour of a picture. Screen coordinates are the
// dialog's client coordinates; panes are (left, top, right, bottom) with right and bottom
// outside.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QImage;

namespace FabricEditGeometry {

struct FloatRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const FloatRect &) const = default;
};

// Smallest width and height a frame or displayed picture needs to count.
constexpr float MinimumExtent = 1.1920929e-7f;
bool HasExtent(const FloatRect &rect);

struct Pane
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The picture fitted into the pane, centred along the side it does not fill.
FloatRect FitPicture(int pictureWidth, int pictureHeight, const Pane &pane);
// The 80 x 80 frame centred in the pane, and the rotation centre it gives.
FloatRect InitialFrame(const Pane &pane);
QPoint RotationCentre(const FloatRect &frame);

// The handles in their stored order: top-left, top-middle, top-right, middle-left,
// middle-right, bottom-left, bottom-middle, bottom-right.
using Handles = std::array<FloatRect, 8>;
Handles HandlesOf(const FloatRect &frame);
// Integer rectangle from the truncated corner, right and bottom edges outside.
bool HitRect(const FloatRect &rect, const QPoint &point);
// The frame grown to its handles' outer corners.
FloatRect FrameArea(const Handles &handles);

// Drag flags: 0 top-left, 1 top-middle, 2 top-right, 3 middle-right, 4 bottom-right,
// 5 bottom-middle, 6 bottom-left, 7 middle-left (clockwise), 8 the whole frame.
constexpr int WholeFrame = 8;
// The flag of the first handle under the point, else 8 inside the frame, else -1.
int SelectDragHandle(const QPoint &point, const FloatRect &frame, const Handles &handles);
// The frame after the pointer moved to the point with that flag; a whole-frame drag moves by
// the step from the last pointer, which then becomes the point.
FloatRect DragFrame(int flag, FloatRect frame, const QPoint &point, QPoint &lastPointer);
// Keeps the frame inside the displayed picture by moving it, never by resizing it.
FloatRect ClampFrame(FloatRect frame, const FloatRect &displayed);

// The picture pixels under the frame: the cut, the live tiles and the whitened area.
QRect PictureArea(int pictureWidth, int pictureHeight, const FloatRect &frame, const FloatRect &displayed);
// A pane point in picture pixels through the unrotated displayed picture.
QPoint MapToPicture(const QPoint &point, const QPoint &origin, double xScale, double yScale);

// The range slider's selection as two pane columns.
std::pair<int, int> StripLines(const Pane &pane, int low, int high, int minimum, int maximum);
struct StripCut
{
    int keepLeft = 0; // columns 0 .. keepLeft - 1 stay
    int resumeAt = 0; // then the columns from here to the picture's end
    int newWidth = 0;
};
// The strip between the lines, when both lie over the displayed picture and something is left.
std::optional<StripCut> StripColumns(int pictureWidth, const FloatRect &displayed, int x1, int x2);

// Degrees a rotating drag turns from the last point to the point about the centre, positive
// clockwise on screen.
double RotationStep(const QPoint &centre, const QPoint &last, const QPoint &point);
bool IsCounterClockwise(const QPoint &centre, const QPoint &last, const QPoint &point);

// F1 narrows the warp radius by 5 down to 10, F2 widens it by 5 up to 45.
int NarrowerRadius(int radius);
int WiderRadius(int radius);

// The most frequent ARGB value of the picture's pixels; among equally frequent ones the smallest.
QRgb DominantColour(const QImage &picture);
// The entry label: the prefix and the index with at least two digits.
QString EntryLabel(const QString &prefix, int index);
// The entries the six thumbnails show from a scroll position.
QList<int> ShownEntries(int position, int count);

// The picture file filters, the remembered extension's type first: (description, pattern)
// pairs each ended by a zero character for the picture open dialog, Qt filters for the save
// dialog.
QString OpenFilter(const QString &extension);
QStringList SaveFilters(const QString &extension);
// The extension as the program remembers it.
QString RememberedExtension(const QString &extension);

// The picture three times as wide and high with a copy in each place.
QImage TileThreeByThree(const QImage &picture);

} // namespace FabricEditGeometry
