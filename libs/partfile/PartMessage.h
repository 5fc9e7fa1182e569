// Message boxes of the part library (OK button). The process shows them on screen; tests
// install a handler that records them.
#pragma once

#include <QString>
#include <functional>

using PartMessageHandler = std::function<void(const QString &text)>;

// Installs handler (an empty one restores the box on screen); returns the one before.
PartMessageHandler QoPartSetMessageHandler(PartMessageHandler handler);
void QoPartShowMessage(const QString &text);
