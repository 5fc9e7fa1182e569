#pragma once
// The table tool view of that class once the frame's tool switch has made it active (the
// switch runs on a later turn of the event loop), or null after two seconds.
#include "GlobalHelpers.h"

#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"

#include <QTest>

inline CQoTableToolView *ShownTableToolView(const QString &viewClass)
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
