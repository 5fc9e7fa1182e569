// The seam list: the tool classes that views of the table name while their engines are not
// built yet, each with the operation mode its engine answers. It is the only source of seam
// tools (CZqSeamTool, which log their calls and do nothing else); a class leaves the list when
// its library registers a maker for it.
#pragma once

#include <QString>
#include <QStringList>

struct ToolSeam
{
    const char *toolClass = nullptr;
    int opMode = -1;
};

// The seam of that class, or null.
const ToolSeam *FindToolSeam(const QString &toolClass);
QStringList ToolSeamNames();
