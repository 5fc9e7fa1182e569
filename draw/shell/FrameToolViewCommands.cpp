// The frame's commands that act on the active tool view, and the press-frame switch.
#include "CMainFrame.h"

#include "CRibbonStatusBar.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShellViewHost.h"

#include "draw/tools/pen/CZqFreePenView.h"
#include "draw/views/ToolViewClasses.h"
#include "draw/views/base/OpMode.h"
#include "libs/sqldb/AfxTexts.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int UndoCommand = 32881;
constexpr int RedoCommand = 32882;
constexpr int ViewCommands[] = {UndoCommand, RedoCommand, 32872, 32878, 32875, 32771, 32772};
constexpr int PressFrameCommand = 32993;

// Runs a command when its element is clicked (the zoom pane).
class ClickCommand : public QObject
{
public:
    ClickCommand(FrameCommands &commands, int command, QObject *parent)
        : QObject(parent), m_commands(commands), m_command(command)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_commands.execute(m_command);
        return QObject::eventFilter(watched, event);
    }

private:
    FrameCommands &m_commands;
    int m_command;
};

void LabelPressFrame(QAction *action)
{
    action->setText(AfxStrToUniCodeStr(PressFrameMode ? 62287 : 62288));
}

} // namespace

void CMainFrame::RouteToolViewCommands()
{
    CZqFreePenView::Register(ViewRegistry::Program());
    RegisterToolViewClasses(ViewRegistry::Program());
    m_viewHost = std::make_unique<ShellViewHost>(*this);
    CQoViewHost::Install(m_viewHost.get());

    for (const int command : ViewCommands)
        m_commands->route(command, [](int routed) {
            if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
                view->OnViewCommand(routed);
        });
    for (const int command : {UndoCommand, RedoCommand})
        m_commands->update(command, [](int routed, CommandState &state) {
            ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView());
            if (!view || !view->OnUpdateViewCommand(routed, state.enabled))
                state.enabled = false;
        });
    m_commands->route(PressFrameCommand, [this](int) {
        PressFrameMode = PressFrameMode ? 0 : 1;
        LabelPressFrame(m_commands->action(PressFrameCommand));
    });
    LabelPressFrame(m_commands->action(PressFrameCommand));

    if (auto *slider = qobject_cast<QSlider *>(m_wndStatusBar->FindElement(32771)))
        connect(slider, &QSlider::valueChanged, this, [this] { m_commands->execute(32771); });
    if (auto *pane = m_wndStatusBar->FindElement(32772))
        pane->installEventFilter(new ClickCommand(*m_commands, 32772, pane));
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (box->property("elementId").toInt() != 32875)
            continue;
        connect(box, &QComboBox::activated, this, [this] { m_commands->execute(32875); });
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_commands->execute(32875); });
    }
}
