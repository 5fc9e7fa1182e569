#pragma once
// Checks on the tool views the frame's commands open.
#include "CMainFrame.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"

#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/tests/LayerLines.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"

#include <QPointF>
#include <QTest>

#include <gtest/gtest.h>

#include <span>

// The active tool view once it is of the class, waiting up to two seconds; null if it never is.
inline CQoTableToolView *ShownTableView(const QString &viewClass)
{
    QWidget *active = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            active = AfxGetActiveToolView();
            return active && ViewRegistry::ClassName(active) == viewClass;
        },
        2000);
    return shown ? qobject_cast<CQoTableToolView *>(active) : nullptr;
}

// Where a drawing point lies on the view's screen.
inline QPoint DeviceOf(CQoTableToolView *view, double x, double y)
{
    CZqPoint pt(x, y, 0.0);
    view->LayerToDevice(pt);
    return QPoint(qRound(pt.x), qRound(pt.y));
}

template <typename Tool> bool IsToolOf(CZqToolObject *engine)
{
    return dynamic_cast<Tool *>(engine) != nullptr;
}

struct ToolCommandCase
{
    int command;
    const char *viewClass;
    bool (*realEngine)(CZqToolObject *);
};

// Runs each command as the palette does and checks that it opens its view over the real engine.
inline void ExpectCommandsOpenToolViews(CMainFrame &frame, std::span<const ToolCommandCase> cases)
{
    for (const ToolCommandCase &c : cases) {
        ASSERT_TRUE(frame.commands().execute(c.command)) << c.command;
        CQoTableToolView *view = ShownTableView(QLatin1String(c.viewClass));
        ASSERT_NE(view, nullptr) << c.viewClass;
        EXPECT_TRUE(c.realEngine(view->MemberAs<CZqToolObject>(QStringLiteral("E")))) << c.viewClass;
    }
}
