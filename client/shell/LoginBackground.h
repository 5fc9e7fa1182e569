#pragma once

#include <QImage>

// The login window's picture: a rounded panel on black, whose black pixels are cut out
// of the window's shape.
QImage LoginBackground();
