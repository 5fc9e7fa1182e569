#pragma once
// A main frame (1280 x 800 unless told) over a fresh program folder, shown and made the
// application's main window while it lives.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "FrameScope.h"

#include <QTemporaryDir>

#include <memory>

struct ShownFrame
{
    explicit ShownFrame(QSize size = QSize(1280, 800))
    {
        RegisterDrawStrings();
        theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
        frame = std::make_unique<CMainFrame>(theApp);
        loaded = frame->LoadFrame();
        theApp.m_pMainWnd = frame.get();
        frame->resize(size);
        frame->show();
    }
    ~ShownFrame() { theApp.m_pMainWnd = nullptr; }

    FrameScope scope;
    QTemporaryDir program;
    std::unique_ptr<CMainFrame> frame;
    bool loaded = false;
};
