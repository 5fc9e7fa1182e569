#pragma once
// The table tool view of that class once the frame's tool switch has made it the active one;
// null when none is within two seconds.
#include "GlobalHelpers.h"

#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"

#include <QTest>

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
