// The export folder of piece and part pictures: piece_tmp beside the program.
#pragma once

#include <QString>

// The folder with a trailing separator, created when missing.
QString QoCutPartExportFolder();
