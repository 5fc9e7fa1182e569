#pragma once

#include <QString>

// The marker-file type that fits a pattern file's extension (with its dot, any case): the type
// named in the marker item's caption and the marker extension it carries as its hint; both
// empty for an extension without a marker type.
struct MarkerFileType
{
    QString type;
    QString extension;

    static MarkerFileType of(const QString &patternExtension);
};
