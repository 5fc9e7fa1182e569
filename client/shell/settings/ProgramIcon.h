#pragma once

#include "DesktopApplications.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Icons of the file types, stored in iIcon as JPEG pictures.
namespace ProgramIcon {
// The first icon of a program: the Icon of the desktop application that the file is (a
// .desktop file) or starts (its program, by path or by file name), or the picture itself
// when the file is one. A null image when there is none.
QImage Extract(const QString &program, const QList<DesktopApplication> &applications);
// The picture as a JPEG on white (transparent parts become white); empty for a null image.
QByteArray ToJpeg(const QImage &icon);
} // namespace ProgramIcon
