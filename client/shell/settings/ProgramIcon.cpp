/*
 * Finds a program's icon and turns it into JPEG bytes. Extract tries the matching applications,
 * then a .desktop file itself, and last reads the program file as an image. A null image means
 * that nothing was found, and ToJpeg answers it with empty bytes.
 */
#include "ProgramIcon.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int IconSize = 32;

QImage iconImage(const QString &icon)
{
    if (icon.isEmpty())
        return {};
    if (QFileInfo(icon).isAbsolute())
        return QImage(icon);
    return QIcon::fromTheme(icon).pixmap(IconSize, IconSize).toImage();
}

bool starts(const DesktopApplication &application, const QString &program)
{
    const QFileInfo chosen(program);
    if (program == application.desktopFile)
        return true;
    if (application.program == program)
        return true;
    // An application listed as gimp also matches /usr/bin/gimp; one listed with an absolute path
    // has to match in full.
    return !QFileInfo(application.program).isAbsolute() && chosen.fileName() == application.program;
}
} // namespace

QImage ProgramIcon::Extract(const QString &program, const QList<DesktopApplication> &applications)
{
    for (const DesktopApplication &application : applications) {
        if (!starts(application, program))
            continue;
        const QImage image = iconImage(application.icon);
        // A match without a usable icon does not end the search.
        if (!image.isNull())
            return image;
    }
    if (program.endsWith(u".desktop"_s)) {
        const QImage image = iconImage(DesktopApplications::Parse(program).icon);
        if (!image.isNull())
            return image;
    }
    return QImage(program);
}

QByteArray ProgramIcon::ToJpeg(const QImage &icon)
{
    if (icon.isNull())
        return {};
    // JPEG has no transparency, so the icon is painted on white first.
    QImage opaque(icon.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, icon);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!opaque.save(&buffer, "JPG"))
        return {};
    return bytes;
}
