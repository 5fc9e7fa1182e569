#include "FrameSeams.h"

#include "FrameCommands.h"

namespace FrameSeams {

const std::vector<int> &Commands()
{
    static const std::vector<int> commands = {
        // Save As and "打开任务": the document maps both to an empty handler.
        57604,
        32862,
    };
    return commands;
}

void Disable(FrameCommands &commands)
{
    for (const int command : Commands())
        commands.update(command, [](int, CommandState &state) { state.enabled = false; });
}

} // namespace FrameSeams
