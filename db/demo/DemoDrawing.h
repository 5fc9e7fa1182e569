#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QString>

#include <utility>

namespace qelvo::db {

// One drawing of the demo account set, made by the geometry kernel: the drawing file as
// the drawing program stores it, its picture and its 128 x 128 thumbnail (JPEG, as the
// drawing program writes them).
struct DemoDrawingFiles
{
    QByteArray drawing;
    QByteArray picture;
    QByteArray thumbnail;
};

// A fill laid into a demo drawing: a fabric, its picture and its material record's texts by
// slot, or, without a picture, a plain colour with its name and number.
struct DemoFill
{
    QByteArray picture;
    QList<std::pair<int, QString>> material;
    QColor colour;
    QString colourName;
    QString colourNo;
};

class DemoDrawing
{
public:
    // The garment pieces drawn (front bodice, sleeve, collar, back bodice, cuff), in the order
    // shape numbers pick them (the number wraps).
    static constexpr int ShapeCount = 5;
    static constexpr int ThumbnailSide = 128;

    // Curves of the shape in the drawing program's colours (white on its black background);
    // false with the reason when the kernel could not write a file.
    static bool make(int shape, DemoDrawingFiles *files, QString *error);
    // The pieces side by side in dark lines on white, as a photographed or scanned style
    // sheet looks: the picture of a style or of a product.
    static bool makeSheetPicture(const QList<int> &shapes, DemoDrawingFiles *files, QString *error);
    // The drawing with a square patch for each fill in a row below what it holds, each patch
    // filled (fabrics carry their material), and its picture and thumbnail made again; false
    // with the reason when the bytes are no drawing or the kernel could not write one.
    static bool dress(const QByteArray &drawing, const QList<DemoFill> &fills, DemoDrawingFiles *files,
                      QString *error);
    static int curveCount(int shape);
    // The shape's curves as the kernel draws them, flattened into polylines (millimetres,
    // y down), moved right by offset.
    static QList<QPolygonF> outlines(int shape, double offset = 0.0);
    // The width of the shape with the gap that keeps pieces apart when laid side by side.
    static double placedWidth(int shape);
};

} // namespace qelvo::db
