#pragma once
// The program's main frame as the program makes it: the dialogs above the shell wired into the
// application object first, then the frame, shown, with a demo drawing opened from a local
// file in its tool view.
#include "db/demo/DemoDrawing.h"
#include "draw/program/ProgramWiring.h"
#include "draw/shell/CChildFrame.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/CTreeToolMiniFrame.h"
#include "draw/shell/tests/CommandFrame.h"
#include "guikit/CMsgWnd.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>

// The program's dialogs are wired before the frame is made, as the program's main does.
struct ProgramFrameWiring
{
    ProgramWiring wiring{theApp};
};

struct ProgramFrame : ProgramFrameWiring, CommandFrame
{
    ProgramFrame()
    {
        qelvo::db::DemoDrawingFiles files;
        QString error;
        if (!qelvo::db::DemoDrawing::make(0, &files, &error))
            return;
        const QString path = program.path() + QStringLiteral("/demo.qod");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(files.drawing) != files.drawing.size())
            return;
        file.close();
        document = theApp.NewDrawing();
        if (document)
            document->OpenLocalFile(path);
    }

    // The state each command starts from: the drawing as opened in the view without tools,
    // no current tool, nothing pressed.
    void Baseline()
    {
        if (!theApp.m_openDocuments.contains(document))
            return;
        frame->mdiArea()->setActiveSubWindow(document->frame());
        document->SwitchToolView(QStringLiteral("CQoInitView"));
        frame->m_nCurrentToolCmd = 0;
        frame->ClearToolHighlight(1);
        frame->ClearToolHighlight(2);
        theApp.m_pPopupWnd.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != frame.get() && window->isVisible() && window != frame->treeToolFrame())
                window->hide();
        QApplication::processEvents();
    }

    CSketchloomDoc *document = nullptr;
};
