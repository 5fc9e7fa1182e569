#include "ToolSeams.h"

namespace {

// Class and operation mode of each engine to come, by name.
const ToolSeam Seams[] = {
    {"CZqLianChuangTool", 11139},
};

} // namespace

const ToolSeam *FindToolSeam(const QString &toolClass)
{
    for (const ToolSeam &seam : Seams)
        if (toolClass == QLatin1String(seam.toolClass))
            return &seam;
    return nullptr;
}

QStringList ToolSeamNames()
{
    QStringList names;
    for (const ToolSeam &seam : Seams)
        names << QString::fromLatin1(seam.toolClass);
    return names;
}
