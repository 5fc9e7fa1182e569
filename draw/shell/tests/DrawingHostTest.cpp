// The frame's host reaches a drawing's tool views and tools through the drawing alone, and a
// drawing still open when the frame goes outlives the frame's host.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CZhiNengInPutDlg.h"

#include <QPointer>

#include <gtest/gtest.h>

TEST(DrawingHost, ANewDrawingItsToolViewAndTheInputBarShareTheFramesHost)
{
    QPointer<CQoTableToolView> view;
    {
        ShownFrame shown;
        ASSERT_TRUE(shown.loaded);
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        CQoViewHost &host = shown.frame->viewHost();
        EXPECT_EQ(&document->Host(), &host);
        EXPECT_TRUE(host.HasMainWindow());
        // The symmetric modification: a tool view with a running tool.
        ASSERT_TRUE(shown.frame->commands().execute(32939));
        view = ShownTableView(QStringLiteral("CZqSymModifyView"));
        ASSERT_FALSE(view.isNull());
        EXPECT_EQ(&view->Host(), &host);
        EXPECT_EQ(host.InputFields(), static_cast<ToolInputFields *>(shown.frame->inputBar()));
        EXPECT_EQ(&view->OpMode(), &host.OpMode());
        // The frame goes with the drawing and its tool still open.
    }
    EXPECT_TRUE(view.isNull());
}
