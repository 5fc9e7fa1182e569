// The tool commands of the frame's second tool bar and of its tool menus that run one tool of
// the tool switch, the ribbon's "提取裁片" (33226), the one command of the cut-piece
// extraction (tool 38), and "车缝线型工具" (33227) of the tool menu, the one command of the
// stitch-line types (tool 9), as the tools register them: the current tool command each sets,
// the tool, the input-bar setup after it and the pane-tool button shown as pressed.
#pragma once

#include "PaneToolCommand.h"

#include <vector>

namespace PaneToolCommands {

constexpr int IntervalLineCommand = 33008;
constexpr int MaterialDisplayCommand = 32902;
constexpr int FillDeleteCommand = 32914;
constexpr int FabricEditCommand = 32915;
constexpr int SewLineTypesCommand = 33227;
// The free pen's corner dart pane; it waits until the pen hands the dart tool a seam.
constexpr int CornerDartCommand = 33228;

const std::vector<PaneToolCommand> &All();
// The commands checked while current that also wait for an active drawing to hold a curve
// (the label commands 32910-32913 only check).
bool NeedsCurves(int command);

} // namespace PaneToolCommands
