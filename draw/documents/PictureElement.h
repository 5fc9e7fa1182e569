// A stored picture as a picture element of a drawing.
#pragma once

#include <QByteArray>

class CZqLayer;

// Adds one picture element spanning (0, 0) to the picture's width and height in pixels,
// holding the picture's bytes, its texts empty. False, nothing added, when the bytes do not
// decode as a picture.
bool AddPictureElement(CZqLayer &layer, const QByteArray &picture);
