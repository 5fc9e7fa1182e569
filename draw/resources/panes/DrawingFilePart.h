// A drawing file (.qod) read as one library part: copies of its elements, each made ready to be
// stored anew, based at the part's middle. The file is read into a layer of its own, so the
// open drawings are never touched.
#pragma once

#include <QString>

#include <memory>

class CZqPartDatas;

enum class DrawingPartKinds
{
    // Curves, rectangles, circles and texts.
    PlainElements,
    // The same and then the drawing's parts.
    WithParts
};

// The part named name; none when the file cannot be read.
std::unique_ptr<CZqPartDatas> ReadDrawingPart(const QString &path, const QString &name,
                                              DrawingPartKinds kinds);
