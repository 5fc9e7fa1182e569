/*
 * Gathers the pane commands of the registered tools into one list on first use, in registration
 * order, and tells which command numbers need a curve. Tools registered after that first use are
 * not in the list.
 */
#include "PaneToolCommands.h"

#include "ProgramTools.h"

namespace PaneToolCommands {

const std::vector<PaneToolCommand> &All()
{
    static const std::vector<PaneToolCommand> commands = [] {
        std::vector<PaneToolCommand> registered;
        for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
            registered.insert(registered.end(), tool.paneCommands.begin(), tool.paneCommands.end());
        return registered;
    }();
    return commands;
}

bool NeedsCurves(int command)
{
    // From the range this leaves 32901 and 32904 to 32909.
    return (command >= 32901 && command <= 32909 && command != 32902 && command != 32903) ||
           command == FillDeleteCommand || command == FabricEditCommand || command == 32944 ||
           command == 32951;
}

} // namespace PaneToolCommands
