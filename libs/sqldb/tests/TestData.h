#pragma once
// Folder of the test fixtures, ending with a separator as the library's folder arguments do.
#include <QString>

inline QString testDataFolder()
{
    return QStringLiteral(QELVO_TEST_DATA "/");
}
