// A view host with the program's main window: the free pen hands its mouse messages to its
// tools only under it.
#pragma once

#include "CQoViewHost.h"

struct MainWindowHost : CQoViewHost
{
    bool HasMainWindow() const override { return true; }
};
