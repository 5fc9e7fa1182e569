#pragma once

#include "HandOverBlock.h"
#include "platform/WindowMessages.h"

#include <QStringList>

#include <functional>

class QWidget;

// The running client's side of a sheet hand-over: the request a second start left in the
// hand-over block, the sheet shown in the template-sheet window, and WM_SHEET_SHOWN to the
// drawing program once that window has closed.
class SheetHandOver
{
public:
    // The drawing program may be busy; the main window does not wait for it longer.
    static constexpr int SheetShownWaitMs = 5000;

    // False when the block cannot be opened.
    static bool ReadRequest(HandOverBlock::Request &request);
    // Shows the sheet of the request when both arguments are given. texts: the main window's
    // numbered texts (25 caption suffix, 26 unknown sheet); closeBrowser closes the data
    // browser before the sheet window opens. True when the sheet window was shown.
    static bool Handle(QWidget *owner, const HandOverBlock::Request &request, const QStringList &texts,
                       const std::function<void()> &closeBrowser);
    // h_Penrod of the drive root's SoftConfig.ini: the drawing program's main window, 0 for none.
    static WindowHandle DrawingProgramWindow();
};
