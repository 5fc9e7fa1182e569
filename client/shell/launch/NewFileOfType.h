#pragma once

#include <QString>

// The client's new-file command for an extension (with its dot, any case): new drawings of a
// template sheet for ".qod", a named bag-design file for ".qof", the pattern-file download
// for ".pla", and the extension's program without arguments for any other.
void CreateAndOpenFileOfType(const QString &ext);

// Starts the program of the user's marker-file type, or lets the user choose among several.
void OpenMarkerProgram(const QString &title);
