#pragma once

#include "TUpdateListItem.h"

#include <QList>
#include <QString>

class CodePage;

// The entries of a list file (lines ended by LF, a CR before it dropped); empty lines
// are skipped. A missing file gives none.
QList<TUpdateListItem> ReadUpdateList(const QString &path, const CodePage &codePage);

// Keeps only the lines whose file exists in the program folder with the size text the
// line gives; the kept lines are written back unchanged, each ended by CR LF. Lines that
// name a place outside the program folder are dropped. A missing file stays missing.
bool TrimUpdateList(const QString &path, const QString &programFolder, const CodePage &codePage);
