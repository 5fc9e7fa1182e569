// The frame's commands that a user reaches but whose work is not part of the program: the
// update pass keeps them disabled with the reason "此功能未开放", which every element showing
// one adds to its tip and the search box says when one is chosen. So none is enabled and
// silent. The list shrinks as that work lands (docs/architecture.md keeps the same table).
#pragma once

#include <utility>
#include <vector>

class FrameCommands;
class QString;

namespace FrameSeams {

// The command menu's entries whose tools are not part of this program: their handlers only
// record them as the current tool command. Ranges first..last.
const std::vector<std::pair<int, int>> &RecordOnlyRanges();

// Every seam command: the record-only entries and the commands without work of their own.
const std::vector<int> &Commands();
bool IsSeam(int command);
// Why a seam command does not run.
QString Reason();
// Update handlers that keep each seam command disabled; installed after every other one.
void Disable(FrameCommands &commands);

} // namespace FrameSeams
