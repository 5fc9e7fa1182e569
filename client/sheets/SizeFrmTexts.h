#pragma once

#include <QStringList>

// The built-in texts of the sheet editor's 78 numbered messages (some empty).
const QStringList &SizeFrmTexts();
