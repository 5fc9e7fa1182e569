// The benchmark drawing (200,000 vertices) in a layer with a working folder and its first
// undo snapshot stored, and a view over it shown at 1024 x 1024.
#pragma once

#include "BenchApplication.h"
#include "BenchCurves.h"

#include "CQoBaseView.h"

#include <QTemporaryDir>

struct BenchDrawing
{
    QTemporaryDir dir;
    CZqLayer layer;
    CQoViewDocument document{&layer};

    BenchDrawing()
    {
        benchApplication();
        for (const CZqCurve &curve : MakeCurves())
            layer.AddCurve(curve);
        layer.SetTempFileInfo(dir.path(), QStringLiteral("bench"), QStringLiteral(".qod"));
        layer.DaoSaveTempFile();
        layer.WaitSnapshotWrites();
    }
};

inline void ShowBenchView(CQoBaseView &view)
{
    view.resize(1024, 1024);
    view.OnInitialUpdate();
    view.show();
    view.OnDraw();
}
