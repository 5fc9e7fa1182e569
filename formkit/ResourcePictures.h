#pragma once

#include <QString>

// Writes the program's picture resource ":/<type>/<name>" into "TempFolder/Pic/" of the
// program folder, or the given subfolder of it (made when missing), as "<name>.png";
// returns that path, or an empty text when the file does not exist afterwards.
QString ExtractResourcePng(const QString &resourceName, const QString &resourceType,
                           const QString &programFolder, const QString &subfolder = {});
