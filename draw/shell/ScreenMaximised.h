#pragma once

class QWidget;

// Shows a top-level window maximised on the available area of its screen, also where no
// window manager maximises it (a virtual screen): the window takes that area first.
void ShowMaximisedOnScreen(QWidget &window);
