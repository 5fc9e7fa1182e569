// The frame's commands that act on the active tool view, and the press-frame switch.
#include "CMainFrame.h"

#include "CRibbonStatusBar.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ProgramTools.h"
#include "ShellViewHost.h"

#include "draw/tools/pen/CZqFreePenView.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/OpMode.h"
#include "draw/views/family/ToolViewClasses.h"
#include "libs/sqldb/AfxTexts.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <functional>

namespace {

// Commands that the active tool view carries out itself. Three of them are also started by
// controls connected below: 32771 by the slider, 32772 by the status bar pane and 32875 by the
// combo box.
constexpr int ViewCommands[] = {
    CMainFrame::UndoCommand, CMainFrame::RedoCommand, 32872, 32878, 32875, 32771, 32772};
constexpr int PressFrameCommand = 32993;

// Acts when its element receives an event of one type (the zoom pane's click, the zoom box's
// double click); the event goes on.
class EventAction : public QObject
{
public:
    // The parent owns the filter. Both uses pass the watched element as parent, so the filter
    // lives as long as the element it is installed on.
    EventAction(QEvent::Type type, std::function<void()> action, QObject *parent)
        : QObject(parent), m_type(type), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

// The double click into the zoom box: the active tool view toggles actual size.
void ToggleActualSize()
{
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView()))
        view->ToggleActualSize();
}

// Shows text 62287 while pressFrame is set and 62288 while it is 0. It has to run after a change
// of the switch, since the action's text does not follow the value by itself.
void LabelPressFrame(QAction *action, CQoViewHost &host)
{
    action->setText(AfxStrToUniCodeStr(host.OpMode().pressFrame ? 62287 : 62288));
}

} // namespace

// Registers the view classes, then connects commands and controls. The status bar's elements and
// the combo boxes are looked up once, here, so they must exist before the call; ones made later
// stay unconnected.
void CMainFrame::RouteToolViewCommands()
{
    const ToolViewTable &tools = ProgramToolViews();
    CZqFreePenView::Register(ViewRegistry::Program(), tools);
    RegisterToolViewClasses(ViewRegistry::Program(), tools);

    // The view is looked up when the command runs, not when it is routed, so the command follows a
    // change of the active child. Without a tool view it does nothing.
    for (const int command : ViewCommands)
        m_commands->route(command, [](int routed) {
            if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
                view->OnViewCommand(routed);
        });
    for (const int command : {UndoCommand, RedoCommand})
        m_commands->update(command, [](int routed, CommandState &state) {
            ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView());
            // With no view, or one that does not answer for the command, the command is disabled;
            // otherwise enabled stays as the call left it.
            if (!view || !view->OnUpdateViewCommand(routed, state.enabled))
                state.enabled = false;
        });
    m_commands->route(PressFrameCommand, [this](int) {
        int &pressFrame = m_viewHost->OpMode().pressFrame;
        pressFrame = pressFrame ? 0 : 1;
        LabelPressFrame(m_commands->action(PressFrameCommand), *m_viewHost);
    });
    LabelPressFrame(m_commands->action(PressFrameCommand), *m_viewHost);

    // valueChanged also fires when code moves the slider, so setting its value runs the command
    // too.
    if (auto *slider = qobject_cast<QSlider *>(m_wndStatusBar->FindElement(32771)))
        connect(slider, &QSlider::valueChanged, this, [this] { m_commands->execute(32771); });
    if (auto *pane = m_wndStatusBar->FindElement(32772))
        pane->installEventFilter(new EventAction(
            QEvent::MouseButtonRelease, [this] { m_commands->execute(32772); }, pane));
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (box->property("elementId").toInt() != 32875)
            continue;
        // activated comes only from the user's choice, so filling or setting the box from code
        // does not run the command.
        connect(box, &QComboBox::activated, this, [this] { m_commands->execute(32875); });
        if (QLineEdit *edit = box->lineEdit()) {
            // Return on a text of the list selects that entry, which the activation above applies.
            connect(edit, &QLineEdit::returnPressed, this, [this, box] {
                if (box->findText(box->currentText(), Qt::MatchFixedString) < 0)
                    m_commands->execute(32875);
            });
            edit->installEventFilter(new EventAction(QEvent::MouseButtonDblClick, ToggleActualSize, edit));
        }
    }
}
