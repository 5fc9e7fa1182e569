// A text's logical font as a Qt font and back. The Windows Chinese faces ("宋体" and its
// relatives) stand for the first font of the system that writes simplified Chinese; a negative
// height is the character height in pixels, a positive one the cell height, both become the
// pixel size.
#pragma once

#include "CZqText.h"

#include <QFont>

QFont FontFromLogFont(const ZqLogFont &logFont);
ZqLogFont LogFontFromFont(const QFont &font);
// The system family a face name is drawn with: the face itself unless it is one of the Windows
// Chinese faces that the system lacks, or "Arial", which is always drawn in the suite's own sans
// family, so a text looks the same whatever else the machine has installed.
QString SystemFontFamily(const QString &faceName);
// The sans family the suite installs with its dependencies ("DejaVu Sans").
QString SuiteSansFamily();
