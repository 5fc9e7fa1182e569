// The free pen's view over the benchmark drawing, shown under a main window host: it is the
// drawing program's own view, not one the tool table makes (ToolDragView.h).
#pragma once

#include "BenchDrawing.h"
#include "MainWindowHost.h"

#include "CZqFreePenView.h"

struct FreePenBenchView : BenchDrawing
{
    MainWindowHost host;
    CZqFreePenView view{&document};

    FreePenBenchView() { ShowBenchView(view); }
};
