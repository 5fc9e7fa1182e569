// The commands of the free pen's two-point menu "两点模式".
#include "CMainFrame.h"

#include "FrameCommands.h"
#include "InputBarSetups.h"

#include "draw/tools/pen/CZqPenConstructTool.h"
#include "draw/views/base/CQoViewHost.h"

void CMainFrame::RouteConstructCommands()
{
    // Each command's input bar setup and the one that follows it (13 hides the bar; -1 none).
    const struct
    {
        int command;
        int setup;
        int then;
    } entries[] = {
        {CZqPenConstructTool::kArcCommand, 18, -1},      {CZqPenConstructTool::kCircleCommand, 19, 13},
        {CZqPenConstructTool::kCompassCommand, 20, 13},  {CZqPenConstructTool::kPerpendicularCommand, 21, -1},
        {CZqPenConstructTool::kBisectorCommand, 22, -1}, {CZqPenConstructTool::kDividingCommand, 23, -1}};
    for (const auto &entry : entries) {
        m_commands->route(entry.command, [this, setup = entry.setup, then = entry.then](int command) {
            CQoViewHost::PendingConstruct &pending = viewHost().PendingConstructMode();
            pending.mode = CZqPenConstructTool::ModeOfCommand(command);
            pending.set = 1;
            SetupInputBar(setup);
            if (then >= 0)
                SetupInputBar(then);
        });
    }
}
