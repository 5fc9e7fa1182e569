#pragma once

#include <QStringList>

// The data browser's 253 numbered texts as built in (overlaid from its language file);
// numbers without a text are empty.
namespace DetailFrmTexts {
constexpr int Count = 253;
QStringList builtIn();
} // namespace DetailFrmTexts
