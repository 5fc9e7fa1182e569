/*
 * Gathers three single commands and several number ranges into one list, built on first use, which
 * IsSeam searches and Disable walks to install an update handler for each command.
 */
#include "FrameSeams.h"

#include "FrameCommands.h"

#include <QString>

#include <algorithm>

namespace FrameSeams {

const std::vector<std::pair<int, int>> &RecordOnlyRanges()
{
    static const std::vector<std::pair<int, int>> ranges = {
        {33077, 33077}, {33090, 33094}, {33096, 33101}, {33103, 33106},
        {33114, 33118}, {33120, 33121}, {33123, 33130}, {33160, 33161},
    };
    return ranges;
}

const std::vector<int> &Commands()
{
    static const std::vector<int> commands = [] {
        std::vector<int> all = {
            // Save As and "打开任务": the document maps both to an empty handler.
            57604,
            32862,
            // "图片导入": no handler does its work.
            33043,
        };
        // Both ends count: {33090, 33094} adds five commands, and {33077, 33077} adds one.
        for (const auto &[first, last] : RecordOnlyRanges())
            for (int command = first; command <= last; ++command)
                all.push_back(command);
        return all;
    }();
    return commands;
}

bool IsSeam(int command)
{
    const std::vector<int> &all = Commands();
    return std::find(all.begin(), all.end(), command) != all.end();
}

QString Reason()
{
    return QStringLiteral("此功能未开放");
}

void Disable(FrameCommands &commands)
{
    // Nothing is disabled at this moment; the handler sets the state and reason whenever the
    // command is updated.
    for (const int command : Commands())
        commands.update(command, [](int, CommandState &state) {
            state.enabled = false;
            state.reason = Reason();
        });
}

} // namespace FrameSeams
