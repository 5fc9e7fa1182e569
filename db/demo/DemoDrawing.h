#pragma once

#include <QByteArray>
#include <QString>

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

class DemoDrawing
{
public:
    // The garment pieces drawn, in the order shape numbers pick them (the number wraps).
    static constexpr int ShapeCount = 3;
    static constexpr int ThumbnailSide = 128;

    // Curves of the shape; false with the reason when the kernel could not write a file.
    static bool make(int shape, DemoDrawingFiles *files, QString *error);
    static int curveCount(int shape);
};

} // namespace qelvo::db
