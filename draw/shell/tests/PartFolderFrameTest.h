#pragma once
// Frame tests over the library's part folders: each back end's database as the application's
// data set, a program folder of the test's own (QELVO_HOME) for the part folders, the dock
// toggle of a pane as a user finds it in the frame's pane menu, and the part-load tool of the
// active tool view.
#include "CSketchloomApp.h"
#include "GlobalHelpers.h"
#include "PaneMenuAction.h"
#include "TestProgramHome.h"

#include "db/testing/SalesDatabaseTest.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoTableToolView.h"

#include <QMainWindow>

#include <memory>

class PartFolderFrameTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        home.Enter();
        theApp.m_dataSet.m_pConnection = m_sales;
    }
    void TearDown() override
    {
        theApp.m_dataSet.m_pConnection.reset();
        home.Leave();
        SalesDatabaseTest::TearDown();
    }
    static CZqPartLoadTool *HeldTool()
    {
        auto *view = qobject_cast<CQoTableToolView *>(AfxGetActiveToolView());
        if (!view || view->GetViewClassName() != QLatin1String("CZqPartLoadView"))
            return nullptr;
        return view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"));
    }
    // The entry of the pane of that title in the frame's pane menu; null when it has none.
    static QAction *PaneMenuToggle(QMainWindow &frame, const QString &title)
    {
        const std::unique_ptr<QMenu> panes(frame.createPopupMenu());
        return panes ? PaneMenuAction(*panes, title) : nullptr;
    }

    TestProgramHome home;
};
