// The frame's commands whose work belongs to a part of the program not built yet: the update
// pass keeps them disabled, so none is enabled and silent. The list shrinks as that work lands
// (docs/architecture.md keeps the same table).
#pragma once

#include <vector>

class FrameCommands;

namespace FrameSeams {

const std::vector<int> &Commands();
// Update handlers that keep each seam command disabled; installed after every other one.
void Disable(FrameCommands &commands);

} // namespace FrameSeams
