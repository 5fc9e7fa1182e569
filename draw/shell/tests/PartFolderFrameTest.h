#pragma once
// Frame tests over the library's part folders: each back end's database as the application's
// data set, a program folder of the test's own (QELVO_HOME) for the part folders, the dock
// toggle of a pane as a user finds it in the frame's pane menu, and the part-load tool of the
// active tool view.
#include "CSketchloomApp.h"
#include "GlobalHelpers.h"

#include "db/testing/SalesDatabaseTest.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoTableToolView.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

class PartFolderFrameTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        m_previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", home.path().toUtf8());
        theApp.m_dataSet.m_pConnection = m_sales;
    }
    void TearDown() override
    {
        theApp.m_dataSet.m_pConnection.reset();
        if (m_previousHome.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previousHome);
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
        for (QAction *action : panes ? panes->actions() : QList<QAction *>())
            if (action->text() == title)
                return action;
        return nullptr;
    }

    QTemporaryDir home;
    QByteArray m_previousHome;
};
