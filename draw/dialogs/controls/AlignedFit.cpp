#include "AlignedFit.h"

QRectF FitInsideAligned(double pictureWidth, double pictureHeight, double left, double top, double right,
                        double bottom, FitAlign align)
{
    const double width = right - left;
    const double height = bottom - top;
    const auto along = [align](double start, double room, double size) {
        switch (align) {
        case FitAlign::Start:
            return start;
        case FitAlign::End:
            return start + room - size;
        case FitAlign::Centre:
            break;
        }
        return start + (room - size) / 2;
    };
    if (height / pictureHeight > width / pictureWidth) {
        const double h = pictureHeight * width / pictureWidth;
        return QRectF(float(left), float(along(top, height, h)), float(width), float(h));
    }
    const double w = pictureWidth * height / pictureHeight;
    return QRectF(float(along(left, width, w)), float(top), float(w), float(height));
}
