#pragma once

#include <QString>

// The five form classes whose reports the program lists, as a list for "IN (...)".
inline QString ListedFormClasses()
{
    return QStringLiteral("('ProductStyle','Spec','WorkUp','Template','CADFile')");
}
