// How a second start finds the running drawing program: the running instance publishes its
// main frame's handle in an owner-only named block; a start that finds the single-instance
// mutex taken reads it there. A start never finds itself, as it publishes only later.
#pragma once

#include "platform/NamedMemory.h"
#include "platform/WindowMessages.h"

#include <memory>

namespace RunningInstance {

constexpr const char *MutexName = "QELVODESIGNSYSTEM";
constexpr const char *FrameBlockName = "QELVODESIGNSYSTEM.frame";
constexpr qsizetype FrameBlockSize = 32;

// The block lives while the returned object does; null when it cannot be made.
std::unique_ptr<NamedMemory> publish(WindowHandle frame);
// The published frame when its window is alive; 0 otherwise.
WindowHandle find();

} // namespace RunningInstance
