// A stand-in for the selected fill region of the picture adjustment dialogs: one picture, the
// writes and undo steps made on it; found only while selected.
#pragma once

#include "PictureAdjustContext.h"

#include <QBuffer>
#include <QImage>

struct RegionStandIn : PictureAdjustContext
{
    QByteArray picture;
    bool selected = true;
    int writes = 0;
    int commits = 0;
    QRect frame;

    QByteArray RegionPicture() const override { return selected ? picture : QByteArray(); }
    bool WriteRegionPicture(const QByteArray &bytes) override
    {
        if (!selected)
            return false;
        picture = bytes;
        ++writes;
        return true;
    }
    void CommitPictureEdit() override { ++commits; }
    QRect MainWindowFrame() const override { return frame; }
};

inline QByteArray EncodedPicture(const QImage &picture, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

inline QByteArray EncodedPixel(QRgb colour, const char *format = "PNG")
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, colour);
    return EncodedPicture(picture, format);
}
