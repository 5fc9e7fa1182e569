// A pane host over a list of test drawings (each a view fixture's document and view) that
// records what the panes ask of the program.
#pragma once

#include "PaneHost.h"

#include <QList>
#include <QString>

// Answers the panes' questions from public fields a test sets directly, and writes the requests it
// receives into calls as text, name and argument, in the order they come. Plain queries such as
// IndexOf and Drawing are not recorded, so a test can compare calls with exactly the actions it
// expects. The pointers are borrowed: the test keeps the views, documents and main window alive.
class PaneTestHost : public PaneHost
{
public:
    QWidget *MainWindow() const override { return mainWindow; }
    void ShowTablePanes(int group) override { calls << QStringLiteral("ShowTablePanes(%1)").arg(group); }
    void RefreshInformationPanes() override { calls << QStringLiteral("RefreshInformationPanes"); }
    CQoBaseView *ActiveToolView() const override { return activeView; }
    int DrawingCount() const override { return int(drawings.size()); }
    // An index out of range gives a default OpenDrawing instead of failing.
    OpenDrawing Drawing(int index) const override { return drawings.value(index); }
    int IndexOf(const CQoViewDocument *document) const override
    {
        for (int i = 0; i < drawings.size(); ++i)
            if (drawings[i].document == document)
                return i;
        return -1;
    }
    void ActivateDrawing(int index) override
    {
        calls << QStringLiteral("ActivateDrawing(%1)").arg(index);
        active = index;
    }
    void ShowDrawingMaximised(int index) override
    {
        calls << QStringLiteral("ShowDrawingMaximised(%1)").arg(index);
    }
    bool SaveModified(int index) override
    {
        calls << QStringLiteral("SaveModified(%1)").arg(index);
        return saveAnswer;
    }
    void CloseDrawing(int index) override
    {
        calls << QStringLiteral("CloseDrawing(%1)").arg(index);
        // Later drawings move down by one, so indexes taken before a close no longer hold.
        drawings.removeAt(index);
    }
    void SetDrawingAreaRedraw(bool on) override
    {
        calls << QStringLiteral("SetDrawingAreaRedraw(%1)").arg(on);
    }

    QWidget *mainWindow = nullptr;
    CQoBaseView *activeView = nullptr;
    QList<OpenDrawing> drawings;
    QStringList calls;
    // The reply SaveModified gives for any drawing; set it to false to play a refused save.
    bool saveAnswer = true;
    int active = -1;
};
