#pragma once

#include <QStringList>

// The main window's 27 numbered texts as built in (overlaid from its language file).
namespace MainFrmTexts {
constexpr int Count = 27;
QStringList builtIn();
} // namespace MainFrmTexts
