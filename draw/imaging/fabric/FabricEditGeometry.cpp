/*
 * Holds the calculations behind the fabric editor, free of any window or stored state: each
 * function works only on what it is passed. Pane coordinates come first: the picture is fitted
 * into its pane, the frame is placed there, and handles, hit tests and drags follow from the
 * frame. PictureArea, MapToPicture and StripColumns then convert pane positions to picture pixels
 * with the rectangle or scales of the fitted picture, so these must belong to the same picture.
 * The rest covers turning steps, warp radius, colour counting, list labels, file filters and the 3
 * x 3 tiling.
 */
#include "FabricEditGeometry.h"

#include "kernel/ZqPointGeometry.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace FabricEditGeometry {

namespace {

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
int Trunc(double value)
{
    return static_cast<int>(value);
}

FloatRect Square(int x, int y)
{
    return {float(x), float(y), 6.0f, 6.0f};
}

} // namespace

// Both sides must exceed the minimum. Callers use this before dividing by a width or height.
bool HasExtent(const FloatRect &rect)
{
    return rect.width > MinimumExtent && rect.height > MinimumExtent;
}

// The smaller of the two scales wins, so the whole picture fits, centred along the other side. An
// 800 x 400 picture in a 300 x 300 pane at 0, 0 has scales 0.375 and 0.75, so it is shown 300 x
// 150 from y 75. An empty picture gives a default rectangle.
FloatRect FitPicture(int pictureWidth, int pictureHeight, const Pane &pane)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    const double paneWidth = pane.Width();
    const double paneHeight = pane.Height();
    const double e = paneWidth / pictureWidth;
    const double g = paneHeight / pictureHeight;
    if (e > g)
        return {float(Trunc(pane.left + (paneWidth - g * pictureWidth) * 0.5)), float(pane.top),
                float(Trunc(pictureWidth * g)), float(paneHeight)};
    return {float(pane.left), float(Trunc(pane.top + (paneHeight - e * pictureHeight) * 0.5)),
            float(paneWidth), float(Trunc(pictureHeight * e))};
}

FloatRect InitialFrame(const Pane &pane)
{
    return {float(pane.left + (pane.Width() - 80) / 2), float(pane.top + (pane.Height() - 80) / 2), 80.0f,
            80.0f};
}

// Adds half of the initial 80 pixel frame, not half of the current size, so the result is the
// middle only of a frame that is still 80 x 80.
QPoint RotationCentre(const FloatRect &frame)
{
    return {Trunc(frame.x + 40.0f), Trunc(frame.y + 40.0f)};
}

// Stored row by row: three on top, two in the middle, three at the bottom. FrameArea needs the
// upper left one first and the lower right one last, and SelectDragHandle maps its flags onto this
// order. The 3 taken off centres each 6 pixel square on its edge point.
Handles HandlesOf(const FloatRect &frame)
{
    const int x3 = Trunc(frame.x) - 3;
    const int xm3 = Trunc(frame.x + frame.width * 0.5f) - 3;
    const int xr3 = Trunc(frame.x + frame.width) - 3;
    const int y3 = Trunc(frame.y) - 3;
    const int ym3 = Trunc(frame.y + frame.height * 0.5f) - 3;
    const int yb3 = Trunc(frame.y + frame.height) - 3;
    return {Square(x3, y3),   Square(xm3, y3), Square(xr3, y3),  Square(x3, ym3),
            Square(xr3, ym3), Square(x3, yb3), Square(xm3, yb3), Square(xr3, yb3)};
}

bool HitRect(const FloatRect &rect, const QPoint &point)
{
    const int left = Trunc(rect.x);
    const int top = Trunc(rect.y);
    const int right = Trunc(left + rect.width);
    const int bottom = Trunc(top + rect.height);
    return left <= point.x() && point.x() < right && top <= point.y() && point.y() < bottom;
}

// A frame at 100 with width 80 has its outer handles at 97 and 177, so the area runs from 97 to
// 183 and is 86 wide.
FloatRect FrameArea(const Handles &handles)
{
    const FloatRect &first = handles.front();
    const FloatRect &last = handles.back();
    return {first.x, first.y, last.x + last.width - first.x, last.y + last.height - first.y};
}

int SelectDragHandle(const QPoint &point, const FloatRect &frame, const Handles &handles)
{
    // Stored handles in the clockwise order of the flags.
    static constexpr int clockwise[8] = {0, 1, 2, 4, 7, 6, 5, 3};
    // Handles are tried before the frame because their inner halves lie on it; the other way
    // round, those halves would move the frame instead of resizing it. Flag 3, the middle of the
    // right side, is stored handle 4.
    for (int flag = 0; flag < 8; ++flag)
        if (HitRect(handles[size_t(clockwise[flag])], point))
            return flag;
    return HitRect(frame, point) ? WholeFrame : -1;
}

FloatRect DragFrame(int flag, FloatRect f, const QPoint &point, QPoint &lastPointer)
{
    const float mx = float(point.x());
    const float my = float(point.y());
    switch (flag) {
    case 0:
        // The opposite corner stays put. With x 100 and width 80, a pointer at 90 gives width 90,
        // and the right edge remains at 180.
        f = {mx, my, f.x + f.width - mx, f.y + f.height - my};
        break;
    case 1:
        f = {f.x, my, f.width, f.y + f.height - my};
        break;
    case 2:
        f = {f.x, my, mx - f.x, f.y + f.height - my};
        break;
    case 3:
        f.width = mx - f.x;
        break;
    case 4:
        f.width = mx - f.x;
        f.height = my - f.y;
        break;
    case 5:
        f.height = my - f.y;
        break;
    case 6:
        f = {mx, f.y, f.x + f.width - mx, my - f.y};
        break;
    case 7:
        f = {mx, f.y, f.x + f.width - mx, f.height};
        break;
    case WholeFrame:
        // Moves by the distance since the last pointer position, which must then be advanced, or
        // the next move would add the same distance again.
        f.x += float(point.x() - lastPointer.x());
        f.y += float(point.y() - lastPointer.y());
        lastPointer = point;
        break;
    default:
        break;
    }
    return f;
}

// Shifts the frame and leaves its size alone. On a picture shown from 0 to 300, a frame 80 wide at
// 230 reaches 315 with its margin of 5, so it goes back to 215.
FloatRect ClampFrame(FloatRect frame, const FloatRect &displayed)
{
    if (!(frame.x - 3.0f > displayed.x))
        frame.x = displayed.x + 3.0f;
    if (!(frame.y - 3.0f > displayed.y))
        frame.y = displayed.y + 3.0f;
    if (frame.x + frame.width + 5.0f >= displayed.x + displayed.width)
        frame.x = displayed.x + displayed.width - 5.0f - frame.width;
    if (frame.y + frame.height + 5.0f >= displayed.y + displayed.height)
        frame.y = displayed.y + displayed.height - 5.0f - frame.height;
    return frame;
}

// Scales the frame by picture size over shown size. With an 800 wide picture shown 400 wide from x
// 50, a frame at 100 with width 80 becomes column 100 and width 160.
QRect PictureArea(int pictureWidth, int pictureHeight, const FloatRect &frame, const FloatRect &displayed)
{
    if (!HasExtent(displayed))
        return {};
    const double w = pictureWidth;
    const double h = pictureHeight;
    return QRect(Trunc((frame.x - displayed.x) * w / displayed.width),
                 Trunc((frame.y - displayed.y) * h / displayed.height),
                 Trunc(w * frame.width / displayed.width), Trunc(h * frame.height / displayed.height));
}

// The result may lie outside the picture; callers have to check it.
QPoint MapToPicture(const QPoint &point, const QPoint &origin, double xScale, double yScale)
{
    return {Trunc((point.x() - origin.x()) * xScale), Trunc((point.y() - origin.y()) * yScale)};
}

std::pair<int, int> StripLines(const Pane &pane, int low, int high, int minimum, int maximum)
{
    if (maximum <= minimum)
        return {pane.left, pane.left};
    const int span = maximum - minimum;
    // Multiplying before the integer division keeps the fraction. For a range of 0 to 100 on a
    // pane 300 wide from 10, a selection of 20 to 80 gives lines at 70 and 250.
    return {pane.left + (low - minimum) * pane.Width() / span,
            pane.left + (high - minimum) * pane.Width() / span};
}

// Works out which columns remain on both sides of the strip. An 800 wide picture shown 400 wide
// from 0, with lines at 100 and 200, keeps columns up to 200, resumes at 400 and becomes 600 wide.
// Lines off the picture, or a new width below 1 or below the left part, give nothing.
std::optional<StripCut> StripColumns(int pictureWidth, const FloatRect &displayed, int x1, int x2)
{
    if (!HasExtent(displayed) || !(x1 >= displayed.x) || !(x2 <= displayed.x + displayed.width))
        return std::nullopt;
    const double w = pictureWidth;
    StripCut cut;
    cut.newWidth = Trunc(w - w * (x2 - x1) / displayed.width);
    cut.keepLeft = std::clamp(Trunc((x1 - displayed.x) * w / displayed.width), 0, pictureWidth);
    cut.resumeAt = std::clamp(Trunc((x2 - displayed.x) * w / displayed.width), cut.keepLeft, pictureWidth);
    if (cut.newWidth < 1 || cut.newWidth < cut.keepLeft)
        return std::nullopt;
    return cut;
}

bool IsCounterClockwise(const QPoint &centre, const QPoint &last, const QPoint &point)
{
    // With y growing downward, a negative cross product is counter-clockwise on the screen: from
    // (10, 0) to (0, -10) about the origin gives -100. The 64-bit products cannot overflow.
    const qint64 cross = qint64(last.x() - centre.x()) * (point.y() - centre.y()) -
                         qint64(last.y() - centre.y()) * (point.x() - centre.x());
    return cross < 0;
}

double RotationStep(const QPoint &centre, const QPoint &last, const QPoint &point)
{
    const double step =
        AfxGetAngleByVector(CZqPoint(centre.x(), centre.y(), 0.0), CZqPoint(point.x(), point.y(), 0.0),
                            CZqPoint(last.x(), last.y(), 0.0));
    // The factor turns radians into degrees. Clockwise steps are positive, which matches the
    // direction of QPainter's rotate.
    return (IsCounterClockwise(centre, last, point) ? -step : step) * 57.295784;
}

// Goes down in steps of 5 and stops at 10 when starting from 20; WiderRadius stops at 45 in the
// same way.
int NarrowerRadius(int radius)
{
    return radius > 10 ? radius - 5 : radius;
}

int WiderRadius(int radius)
{
    return radius < 45 ? radius + 5 : radius;
}

QRgb DominantColour(const QImage &picture)
{
    // The fixed format lets each row be read as QRgb values. Alpha is part of the value, so equal
    // colours of different opacity count apart.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[row[x]];
    }
    QRgb best = 0;
    int bestCount = 0;
    // A tie goes to the smaller value, because the order of a hash is not fixed and the same
    // picture could otherwise give different colours. An empty picture gives 0.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

// Pads to at least two digits: prefix A with index 7 gives A07, with index 100 A100.
QString EntryLabel(const QString &prefix, int index)
{
    return prefix + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

// Up to six indices from the scroll position: position 4 of 7 entries gives 4, 5 and 6. Negative
// indices are skipped but still use up one of the six places.
QList<int> ShownEntries(int position, int count)
{
    QList<int> shown;
    for (int i = 0; i < 6 && position + i < count; ++i)
        if (position + i >= 0)
            shown << position + i;
    return shown;
}

// Puts the remembered type first, whatever its letter case. The extra zero at the end closes the
// whole list, after the one that ends each text.
QString OpenFilter(const QString &extension)
{
    const QString jpeg = QStringLiteral("JPEG File (*.jpg)") + QChar(0) + QStringLiteral("*.jpg") + QChar(0);
    const QString bmp = QStringLiteral("BMP File (*.bmp)") + QChar(0) + QStringLiteral("*.bmp") + QChar(0);
    const QString all = QStringLiteral("All file (*.*)") + QChar(0) + QStringLiteral("*.*") + QChar(0);
    const QString remembered = RememberedExtension(extension);
    if (remembered == QStringLiteral("jpg"))
        return jpeg + bmp + all + QChar(0);
    if (remembered == QStringLiteral("bmp"))
        return bmp + jpeg + all + QChar(0);
    return all + bmp + jpeg + QChar(0);
}

QStringList SaveFilters(const QString &extension)
{
    const QString jpeg = QStringLiteral("Jpeg file (*.jpg)");
    const QString bmp = QStringLiteral("BMP file format (*.bmp)");
    const QString all = QStringLiteral("All Files (*.*)");
    const QString remembered = RememberedExtension(extension);
    if (remembered == QStringLiteral("jpg"))
        return {jpeg, bmp, all};
    if (remembered == QStringLiteral("bmp"))
        return {bmp, jpeg, all};
    return {all, bmp, jpeg};
}

QString RememberedExtension(const QString &extension)
{
    return extension.toLower();
}

QImage TileThreeByThree(const QImage &picture)
{
    QImage tiles(picture.width() * 3, picture.height() * 3, picture.format());
    // A new QImage has undefined content, which would show through wherever the picture is
    // transparent.
    tiles.fill(0);
    QPainter painter(&tiles);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(column * picture.width(), row * picture.height(), picture);
    return tiles;
}

} // namespace FabricEditGeometry
