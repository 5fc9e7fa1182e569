#include "DemoDrawing.h"

#include "CZqCurve.h"
#include "CZqLayer.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace qelvo::db {

namespace {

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
    };
    return shapes.at(static_cast<size_t>(((shape % DemoDrawing::ShapeCount) + DemoDrawing::ShapeCount) %
                                         DemoDrawing::ShapeCount));
}

bool readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return !bytes->isEmpty();
}

} // namespace

int DemoDrawing::curveCount(int shape)
{
    return static_cast<int>(shapeOf(shape).size());
}

bool DemoDrawing::make(int shape, DemoDrawingFiles *files, QString *error)
{
    CZqLayer layer;
    for (const Stroke &stroke : shapeOf(shape)) {
        CZqCurve curve(stroke.style, 0, 1.0, LineColour);
        for (const QPointF &point : stroke.points)
            curve.Add(CZqPoint(point.x(), point.y(), 0.0), 1);
        layer.AddCurve(curve);
    }
    files->drawing = layer.ToQodBytes();
    if (files->drawing.isEmpty()) {
        *error = QStringLiteral("The kernel wrote no demo drawing: %1").arg(layer.GetLastError());
        return false;
    }
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.jpg"));
    const QString thumbnail = folder.filePath(QStringLiteral("thumbnail.jpg"));
    if (!folder.isValid() || !layer.SaveImageFile(picture, PictureBackground, QStringLiteral("jpg")) ||
        !layer.SaveThumbImageFile(thumbnail, PictureBackground, QStringLiteral("jpg"), ThumbnailSide,
                                  ThumbnailSide) ||
        !readFile(picture, &files->picture) || !readFile(thumbnail, &files->thumbnail)) {
        *error = QStringLiteral("The kernel wrote no picture of the demo drawing in %1.").arg(folder.path());
        return false;
    }
    return true;
}

} // namespace qelvo::db
