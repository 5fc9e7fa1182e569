#pragma once
// Drawings opened into a main frame's drawing area, and the tab rows that show them.
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QStringList>
#include <QTabBar>

// An open drawing of the frame, titled; its window may be closed (and deleted) by the frame.
struct Drawing
{
    Drawing(CMainFrame &main, const QString &title)
    {
        // As the program opens a drawing: it carries the frame's host.
        document.SetHost(&main.viewHost());
        auto *made = new CChildFrame(document);
        frame = made;
        document.SetFrame(made);
        made->setWidget(new CSketchloomView);
        made->setWindowTitle(title);
        main.mdiArea()->addSubWindow(made);
        made->ActivateFrame();
    }
    ~Drawing()
    {
        document.SetFrame(nullptr);
        delete frame.data();
    }

    CSketchloomDoc document;
    QPointer<CChildFrame> frame;
};

inline QStringList TabTexts(const QTabBar &tabs)
{
    QStringList texts;
    for (int tab = 0; tab < tabs.count(); ++tab)
        texts << tabs.tabText(tab);
    return texts;
}

inline void RightClickTab(QTabBar &tabs, int tab)
{
    const QPoint at = tabs.tabRect(tab).center();
    QContextMenuEvent press(QContextMenuEvent::Mouse, at, tabs.mapToGlobal(at));
    QApplication::sendEvent(&tabs, &press);
}

inline void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
