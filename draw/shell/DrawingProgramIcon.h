#pragma once

#include <QIcon>

// The drawing program's icon (picture 128): its login dialog, its main frame and the frames of
// its drawings show it.
QIcon DrawingProgramIcon();
