#pragma once

#include <QColor>
#include <QImage>

// The toast's vertical gradient: 255 horizontal bands whose blue falls from 254 to 0;
// red and green are fixed by the message kind.
namespace ToastBackground {
QColor bandColour(int kind, int band);
QImage paint(int kind, const QSize &clientSize);
} // namespace ToastBackground
