// The free pen's view over the benchmark drawing, shown under a main window host: it is the
// drawing program's own view, made from its row of the tool table with the tools of the
// libraries its members come from.
#pragma once

#include "BenchDrawing.h"
#include "MainWindowHost.h"

#include "CZqFreePenView.h"
#include "draw/tools/pen/tests/FreePenTools.h"

struct FreePenBenchView : BenchDrawing
{
    MainWindowHost host;
    ToolMakers makers = FreePenTools();
    ToolViewTable table{makers};
    CZqFreePenView view{&document, *table.Find(QLatin1String(CZqFreePenView::ClassName))};

    FreePenBenchView()
    {
        document.SetHost(&host);
        ShowBenchView(view);
    }
};
