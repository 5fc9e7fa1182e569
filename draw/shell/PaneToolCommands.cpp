#include "PaneToolCommands.h"

namespace PaneToolCommands {

const std::vector<PaneToolCommand> &All()
{
    static const std::vector<PaneToolCommand> commands = {
        {32901, true, 10, 13, 1},
        {32904, true, 11, 13, 2},
        {32905, true, 5, 13, 3},
        {32906, true, 12, 13, 4},
        {32907, true, 13, 13, 5},
        {32908, true, 30, 13, 6},
        {32909, true, 19, 13, 7},
        {32910, true, 42, 14, 8},
        {32911, true, 26, 13, 9},
        {32912, true, 25, 13, 10},
        {32913, true, 29, 13, 11},
        {33006, false, 3, 13, -1},
        {33007, false, 24, 13, -1},
        {33008, false, 8, 13, -1},
        {33009, false, 22, 6, -1},
        {33010, false, 36, 13, -1},
        {33011, false, 41, 13, -1},
        {33032, false, 52, -1, -1},
        {33036, false, 53, -1, -1},
        {33042, false, 54, -1, -1},
        {33048, false, 55, -1, -1},
        {33226, true, 38, 13, -1},
        {SewLineTypesCommand, true, 9, 13, -1},
    };
    return commands;
}

bool NeedsCurves(int command)
{
    return (command >= 32901 && command <= 32909 && command != 32902 && command != 32903) ||
           command == FillDeleteCommand || command == FabricEditCommand || command == 32944 ||
           command == 32951;
}

} // namespace PaneToolCommands
