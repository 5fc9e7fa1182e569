#pragma once

#include <QStringList>

// The client's built-in (Chinese) message catalogue, index 0 to Count - 1.
// Texts with "%s", "%S" and "%d" are format strings filled by the caller.
namespace BuiltInMessages {
constexpr int Count = 190;

QStringList texts();
} // namespace BuiltInMessages
