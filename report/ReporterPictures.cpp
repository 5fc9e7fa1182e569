/*
 * Extracts a named picture for the report program; an empty name gives an empty path.
 */
#include "ReporterPictures.h"

#include "ResourcePictures.h"

QString ExtractReporterPicture(const QString &name, const QString &programFolder)
{
    if (name.isEmpty())
        return {};
    return ExtractResourcePng(name, QStringLiteral("MYICON"), programFolder, QStringLiteral("Tallyprint"));
}
