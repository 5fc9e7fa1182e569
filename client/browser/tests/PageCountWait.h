#pragma once
// The data browser counts its lists off its own thread: a test that reads a page list, a link's
// count or what follows them waits until every count asked for has come back.
#include "TDetailFrm.h"

#include <QTest>

inline bool WaitForPageCounts(const TDetailFrm &browser)
{
    return QTest::qWaitFor([&browser] { return !browser.pageCountWaiting(); }, 30000);
}
