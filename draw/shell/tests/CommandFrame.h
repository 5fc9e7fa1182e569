#pragma once
// A shown frame whose commands the tests run and whose update pass they read; the drawings it
// leaves are unmodified and the navigator hidden.
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "ShownFrame.h"

#include "draw/dialogs/CNumberedDialog.h"
#include "draw/views/base/CQoBaseView.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTimer>

struct CommandFrame : ShownFrame
{
    CommandFrame() { QApplication::processEvents(); }
    ~CommandFrame()
    {
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            document->SetModifiedFlag(false);
        CQoBaseView::SetNavigatorShown(0);
    }
    QDockWidget *pane(int id) const { return frame->framePanes().pane(id); }
    bool run(int command) { return frame->commands().execute(command); }
    CommandState state(int command)
    {
        frame->commands().runUpdatePass();
        QAction *action = frame->commands().find(command);
        return {action && action->isEnabled(), action && action->isChecked(), {}};
    }
};

// Runs the command and gives the template number of the modal dialog it showed, after
// closing it with that result; empty when none showed.
inline QString ModalDialogOf(CommandFrame &shown, int command, int result = CNumberedDialog::ResultCancel)
{
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<CNumberedDialog *>(QApplication::activeModalWidget())) {
            seen = dialog->m_strDlgId;
            dialog->EndDialog(result);
        }
    });
    poll.start(20);
    shown.run(command);
    return seen;
}
