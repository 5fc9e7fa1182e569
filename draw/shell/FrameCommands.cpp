#include "FrameCommands.h"

#include "draw/dialogs/ControlId.h"

#include <QAction>

#include <algorithm>

namespace {

// The entry of the command itself, else of the first range that holds it.
template <typename Entry, typename Ranges>
const Entry *lookup(const QHash<int, Entry> &single, const Ranges &ranges, int command)
{
    const auto found = single.constFind(command);
    if (found != single.constEnd())
        return &found.value();
    for (const auto &[range, entry] : ranges)
        if (command >= range.first && command <= range.last)
            return &entry;
    return nullptr;
}

} // namespace

FrameCommands::FrameCommands(QObject *parent) : QObject(parent)
{
    m_idle.setInterval(UpdateInterval);
    connect(&m_idle, &QTimer::timeout, this, &FrameCommands::runUpdatePass);
}

QAction *FrameCommands::action(int command)
{
    if (QAction *existing = m_actions.value(command))
        return existing;
    auto *made = new QAction(this);
    SetCommandId(made, command);
    connect(made, &QAction::triggered, this, [this, command] { execute(command); });
    m_actions.insert(command, made);
    m_order.push_back(command);
    m_passStale = true;
    return made;
}

QAction *FrameCommands::find(int command) const
{
    return m_actions.value(command);
}

void FrameCommands::route(int command, Handler handler)
{
    m_handlers.insert(command, std::move(handler));
    m_passStale = true;
}

void FrameCommands::routeRange(int first, int last, Handler handler)
{
    m_rangeHandlers.push_back({{first, last}, std::move(handler)});
    m_passStale = true;
}

void FrameCommands::update(int command, Updater updater, bool radio)
{
    action(command)->setCheckable(true);
    if (radio)
        action(command)->setProperty("radioItem", true);
    m_updaters.insert(command, std::move(updater));
    m_passStale = true;
}

void FrameCommands::updateRange(int first, int last, Updater updater, bool radio)
{
    for (int command = first; command <= last; ++command) {
        action(command)->setCheckable(true);
        if (radio)
            action(command)->setProperty("radioItem", true);
    }
    m_rangeUpdaters.push_back({{first, last}, std::move(updater)});
    m_passStale = true;
}

const FrameCommands::Handler *FrameCommands::handlerOf(int command) const
{
    return lookup(m_handlers, m_rangeHandlers, command);
}

const FrameCommands::Updater *FrameCommands::updaterOf(int command) const
{
    return lookup(m_updaters, m_rangeUpdaters, command);
}

std::vector<int> FrameCommands::routedCommands() const
{
    std::vector<int> routed(m_handlers.keyBegin(), m_handlers.keyEnd());
    for (const auto &[range, handler] : m_rangeHandlers)
        for (int command = range.first; command <= range.last; ++command)
            routed.push_back(command);
    std::sort(routed.begin(), routed.end());
    routed.erase(std::unique(routed.begin(), routed.end()), routed.end());
    return routed;
}

bool FrameCommands::execute(int command)
{
    const Handler *handler = handlerOf(command);
    if (!handler)
        return false;
    (*handler)(command);
    return true;
}

void FrameCommands::runUpdatePass()
{
    if (m_passStale) {
        m_pass.clear();
        for (const int command : m_order)
            m_pass.push_back(
                {command, m_actions.value(command), updaterOf(command), handlerOf(command) != nullptr});
        m_passStale = false;
    }
    for (const auto &[command, target, updater, routed] : m_pass) {
        // A command that nothing handles is disabled, unless its update handler says otherwise.
        CommandState state;
        state.enabled = routed;
        if (updater)
            (*updater)(command, state);
        if (target->isEnabled() != state.enabled)
            target->setEnabled(state.enabled);
        if (target->isCheckable() && target->isChecked() != state.checked)
            target->setChecked(state.checked);
        const QString reason = state.enabled ? QString() : state.reason;
        if (target->statusTip() != reason)
            target->setStatusTip(reason);
    }
}

void FrameCommands::startIdleUpdates()
{
    m_idle.start();
}
