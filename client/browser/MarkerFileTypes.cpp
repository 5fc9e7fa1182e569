/*
 * Looks the extension up in a fixed table, ignoring case, and derives the marker extension by
 * putting a dot before the type: ".PTN" yields "mkr" and ".mkr".
 */
#include "MarkerFileTypes.h"

using namespace Qt::Literals::StringLiterals;

MarkerFileType MarkerFileType::of(const QString &patternExtension)
{
    static const struct
    {
        const char *pattern;
        const char *type;
    } Types[] = {{".prj", "pla"},  {".ptn", "mkr"}, {".pai", "mrk"}, {".plt", "mrl"},
                 {".mdl", "mark"}, {".sps", "sff"}, {".spd", "sff"}, {".pie", "sff"}};
    for (const auto &entry : Types)
        if (patternExtension.compare(QLatin1String(entry.pattern), Qt::CaseInsensitive) == 0)
            return {QLatin1String(entry.type), u"."_s + QLatin1String(entry.type)};
    return {};
}
