#pragma once

#include <QStringList>

// The 68 built-in window texts of the settings centre (indexes 0 to 67), before the
// overlay of its language file.
QStringList GuideTexts();
