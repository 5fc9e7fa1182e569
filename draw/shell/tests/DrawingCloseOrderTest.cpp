// A drawing's window takes its views, and the tools running in them, down while the drawing
// still stands: a tool that ends as Esc does when its view goes still reaches its layer.
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

TEST(DrawingCloseOrder, TheViewsAndTheirToolsGoBeforeTheDrawingHoweverItIsClosed)
{
    const struct
    {
        const char *how;
        std::function<void(CMainFrame &, CSketchloomDoc &)> close;
    } cases[] = {
        {"all drawings closed with the frame",
         [](CMainFrame &frame, CSketchloomDoc &) { EXPECT_TRUE(frame.CloseAllDocuments()); }},
        {"its window closed",
         [](CMainFrame &, CSketchloomDoc &document) { EXPECT_TRUE(document.frame()->close()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        ShownFrame shown;
        ASSERT_TRUE(shown.loaded);
        CSketchloomDoc *document = theApp.NewDrawing();
        ASSERT_TRUE(document);
        // The symmetric modification, started: its tool ends on the drawing's layer when its
        // view goes.
        ASSERT_TRUE(shown.frame->commands().execute(32939));
        CQoTableToolView *view = ShownTableView(QStringLiteral("CZqSymModifyView"));
        ASSERT_NE(view, nullptr);
        QPointer<CSketchloomDoc> drawing(document);
        bool viewWent = false;
        bool drawingStoodWhenTheViewWent = false;
        QObject::connect(view, &QObject::destroyed, [&] {
            viewWent = true;
            drawingStoodWhenTheViewWent = !drawing.isNull();
        });
        c.close(*shown.frame, *document);
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawing.isNull(); }, 5000));
        EXPECT_TRUE(viewWent);
        EXPECT_TRUE(drawingStoodWhenTheViewWent);
    }
}
