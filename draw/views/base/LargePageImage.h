// Screen-sized pictures whose memory the system may map in large pages: a small change of
// such a picture, far from the last one, then finds its rows without a page-table walk each.
#pragma once

#include <QImage>

QImage MakeLargePageImage(QSize size, QImage::Format format);
