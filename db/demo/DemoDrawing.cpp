/*
 * Turns a constant table of garment pieces into kernel curves, and a kernel layer into the three
 * byte arrays of a demo drawing. Single drawings, sheet pictures and dressed drawings differ only
 * in how they fill the layer and which background they choose; they all end in the same writing
 * step. The outline and width functions read the same table, so a changed piece changes both the
 * drawings and the layouts built from them.
 */
#include "DemoDrawing.h"

#include "CZqCurve.h"
#include "CZqLayer.h"
#include "FillColorRegion.h"

#include <QFile>
#include <QPainterPath>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace qelvo::db {

namespace {

// One curve of a piece. The strokes that form an outline share end points, each starting where the
// previous one ended and the last returning to the first, so moving an end point means moving it
// in the neighbouring stroke too.
struct Stroke
{
    int style;
    std::vector<QPointF> points; // millimetres, y down
};

using Shape = std::vector<Stroke>;

// The drawing program's defaults: white lines (its colour base) on its black drawing background,
// which its saved pictures keep.
constexpr COLORREF LineColour = 0xFFFFFF;
constexpr COLORREF PictureBackground = 0x000000;
// Sheet pictures: navy lines on white paper.
constexpr COLORREF SheetLineColour = 0x803010;
constexpr COLORREF SheetBackground = 0xFFFFFF;
constexpr double PieceGap = 40.0;
// The fill patches a dressed drawing gets below its pieces.
constexpr double PatchSide = 60.0;
constexpr double PatchGap = 20.0;
// The drawing program's default topstitch colour (magenta), kept by each drawing.
constexpr COLORREF TopstitchColour = 0xFF00FF;

// A front bodice, a sleeve and a collar, each a few polylines and smooth curves.
const Shape &shapeOf(int shape)
{
    static const std::vector<Shape> shapes = {
        {
            {CZqCurve::StyleSmooth, {{0, 80}, {25, 62}, {40, 0}}},
            {CZqCurve::StylePolyline, {{40, 0}, {190, 25}}},
            {CZqCurve::StyleSmooth, {{190, 25}, {172, 120}, {200, 230}}},
            {CZqCurve::StylePolyline, {{200, 230}, {210, 600}, {0, 600}, {0, 80}}},
            {CZqCurve::StylePolyline, {{100, 300}, {100, 480}}},
        },
        {
            {CZqCurve::StyleSmooth, {{0, 150}, {70, 40}, {130, 0}, {190, 40}, {260, 150}}},
            {CZqCurve::StylePolyline, {{260, 150}, {220, 560}, {40, 560}, {0, 150}}},
            {CZqCurve::StylePolyline, {{130, 60}, {130, 500}}},
        },
        {
            {CZqCurve::StyleSmooth, {{0, 0}, {120, 12}, {240, 0}}},
            {CZqCurve::StylePolyline, {{240, 0}, {250, 70}}},
            {CZqCurve::StyleSmooth, {{250, 70}, {120, 90}, {-10, 70}}},
            {CZqCurve::StylePolyline, {{-10, 70}, {0, 0}}},
        },
        {
            {CZqCurve::StyleSmooth, {{0, 20}, {40, 28}, {70, 0}}},
            {CZqCurve::StylePolyline, {{70, 0}, {210, 30}}},
            {CZqCurve::StyleSmooth, {{210, 30}, {190, 130}, {215, 240}}},
            {CZqCurve::StylePolyline, {{215, 240}, {220, 600}, {0, 600}, {0, 20}}},
        },
        {
            {CZqCurve::StylePolyline, {{240, 60}, {0, 60}, {0, 0}, {240, 0}}},
            {CZqCurve::StyleSmooth, {{240, 0}, {256, 30}, {240, 60}}},
            {CZqCurve::StylePolyline, {{20, 30}, {220, 30}}},
        },
    };
    // The remainder keeps the sign of the number in C++, so ShapeCount is added before the second
    // remainder: 7 gives 2, and -1 gives -1 + 5 = 4. The table needs ShapeCount entries, or at()
    // throws.
    return shapes.at(static_cast<size_t>(((shape % DemoDrawing::ShapeCount) + DemoDrawing::ShapeCount) %
                                         DemoDrawing::ShapeCount));
}

// An empty file counts as a failure as well, so a picture of zero bytes is not passed on.
bool readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return !bytes->isEmpty();
}

CZqCurve curveOf(const Stroke &stroke, double offset, COLORREF colour)
{
    CZqCurve curve(stroke.style, 0, 1.0, colour);
    for (const QPointF &point : stroke.points)
        curve.Add(CZqPoint(point.x() + offset, point.y(), 0.0), 1);
    return curve;
}

void addShape(CZqLayer &layer, int shape, double offset, COLORREF colour)
{
    for (const Stroke &stroke : shapeOf(shape))
        layer.AddCurve(curveOf(stroke, offset, colour));
}

// Fills all three members of files from one layer. On failure some may already be set, so they
// count only when this returns true.
bool writeFiles(CZqLayer &layer, COLORREF background, DemoDrawingFiles *files, QString *error)
{
    // The colour goes in before the drawing is serialised, otherwise the stored bytes would not
    // carry it.
    layer.SetMarkLineColor(TopstitchColour);
    files->drawing = layer.ToQodBytes();
    if (files->drawing.isEmpty()) {
        *error = QStringLiteral("The kernel wrote no demo drawing: %1").arg(layer.GetLastError());
        return false;
    }
    // The kernel saves images to paths, so they pass through a temporary folder that is deleted
    // with this object on every way out; the bytes must be read before that.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.jpg"));
    const QString thumbnail = folder.filePath(QStringLiteral("thumbnail.jpg"));
    if (!folder.isValid() || !layer.SaveImageFile(picture, background, QStringLiteral("jpg")) ||
        !layer.SaveThumbImageFile(thumbnail, background, QStringLiteral("jpg"), DemoDrawing::ThumbnailSide,
                                  DemoDrawing::ThumbnailSide) ||
        !readFile(picture, &files->picture) || !readFile(thumbnail, &files->thumbnail)) {
        *error = QStringLiteral("The kernel wrote no picture of the demo drawing in %1.").arg(folder.path());
        return false;
    }
    return true;
}

} // namespace

// Inner lines count too: shape 0 has four outline strokes and one inside, so the result is 5.
int DemoDrawing::curveCount(int shape)
{
    return static_cast<int>(shapeOf(shape).size());
}

double DemoDrawing::placedWidth(int shape)
{
    // Only the right edge of the listed points counts: shape 0 reaches 210, so its width is 210 +
    // 40 = 250. The collar also starts 10 left of zero, which uses up part of the gap before it.
    double right = 0.0;
    for (const Stroke &stroke : shapeOf(shape))
        for (const QPointF &point : stroke.points)
            right = std::max(right, point.x());
    return right + PieceGap;
}

QList<QPolygonF> DemoDrawing::outlines(int shape, double offset)
{
    QList<QPolygonF> lines;
    for (const Stroke &stroke : shapeOf(shape))
        lines += curveOf(stroke, offset, LineColour).GetDrawPath().toSubpathPolygons();
    return lines;
}

bool DemoDrawing::make(int shape, DemoDrawingFiles *files, QString *error)
{
    CZqLayer layer;
    addShape(layer, shape, 0.0, LineColour);
    return writeFiles(layer, PictureBackground, files, error);
}

bool DemoDrawing::dress(const QByteArray &drawing, const QList<DemoFill> &fills, DemoDrawingFiles *files,
                        QString *error)
{
    CZqLayer layer;
    if (!layer.FromQodBytes(drawing)) {
        *error = QStringLiteral("The demo drawing to dress is no drawing: %1").arg(layer.GetLastError());
        return false;
    }
    const ZQRECT extent = layer.GetExternalRect();
    double left = extent.pt1.x;
    // Larger y is lower, and taking the maximum makes the order of the corners irrelevant: with
    // the lowest edge at 600 the patches start at 620, one every 80 to the right.
    const double top = std::max(extent.pt1.y, extent.pt2.y) + PatchGap;
    for (const DemoFill &fill : fills) {
        CZqCurve outline(CZqCurve::StylePolyline, 0, 1.0, LineColour);
        for (const auto &[x, y] :
             {std::pair{0.0, 0.0}, {PatchSide, 0.0}, {PatchSide, PatchSide}, {0.0, PatchSide}, {0.0, 0.0}})
            outline.Add(CZqPoint(left + x, top + y, 0.0), 1);
        // The region names its outline by the id AddCurve() returns, so the curve has to be in the
        // layer first; the record carries a copy of the curve under the same id.
        const int id = layer.AddCurve(outline);
        FillColorRegion region;
        region.outlineInfo.Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
        CurveRecord record;
        record.curve = outline;
        record.sourceId = id;
        region.outlineRecords.Add(record);
        region.stateWord = 1;
        // Packed with red in the lowest byte: red 16, green 48, blue 128 give 16 + 12288 + 8388608
        // = 0x803010, the value of SheetLineColour.
        region.fillColor = fill.colour.red() + 256 * fill.colour.green() + 65536 * fill.colour.blue();
        region.colorName = fill.colourName;
        region.colorNo = fill.colourNo;
        // A fill without a picture keeps the region's initial fill kind, and its material texts
        // are not stored.
        if (!fill.picture.isEmpty()) {
            region.fillKind = FillColorRegion::KindTexture;
            region.picture = fill.picture;
            region.materialFlag = 1;
            for (const auto &[slot, text] : fill.material)
                region.matInfo.SetText(slot, text);
        }
        layer.AddRegion(region);
        left += PatchSide + PatchGap;
    }
    return writeFiles(layer, PictureBackground, files, error);
}

bool DemoDrawing::makeSheetPicture(const QList<int> &shapes, DemoDrawingFiles *files, QString *error)
{
    CZqLayer layer;
    double offset = 0.0;
    for (const int shape : shapes) {
        addShape(layer, shape, offset, SheetLineColour);
        // Shapes 0, 1 and 2 start at 0, 250 and 550.
        offset += placedWidth(shape);
    }
    return writeFiles(layer, SheetBackground, files, error);
}

} // namespace qelvo::db
