// The frame's commands: one QAction per command number, one router that runs the handler of
// a triggered command, and one update pass that sets enabled states and check marks from
// the update handlers, on a short idle timer and before a menu or ribbon tab shows.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QAction;

// What an update handler may set for its command; it starts enabled and unchecked. A disabled
// command's reason says why it is not available; the pass hands it to the action's status tip,
// which the elements showing the command add to their tips.
struct CommandState
{
    bool enabled = true;
    bool checked = false;
    QString reason;
};

class FrameCommands : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(int command)>;
    using Updater = std::function<void(int command, CommandState &state)>;

    // Idle period of the update pass in milliseconds.
    static constexpr int UpdateInterval = 100;

    explicit FrameCommands(QObject *parent = nullptr);

    // The action of the command, made on first use with the command number as its id.
    QAction *action(int command);
    // The action when the command has one; none otherwise.
    QAction *find(int command) const;
    // Command numbers in the order their actions were made.
    const std::vector<int> &commands() const { return m_order; }

    // The handler of one command or of the range first..last. A command without one is disabled
    // by the update pass unless its update handler enables it.
    void route(int command, Handler handler);
    void routeRange(int first, int last, Handler handler);
    // The update handler of one command or of a range; it starts from enabled when the command
    // has a handler.
    void update(int command, Updater updater, bool radio = false);
    void updateRange(int first, int last, Updater updater, bool radio = false);

    // Every command number that has a handler (single routes and every number of a range),
    // ascending, each once.
    std::vector<int> routedCommands() const;

    // Runs the command's handler; false when it has none.
    bool execute(int command);
    // Sets every action's state from its update handler.
    void runUpdatePass();
    void startIdleUpdates();

private:
    const Handler *handlerOf(int command) const;
    const Updater *updaterOf(int command) const;

    struct Range
    {
        int first;
        int last;
    };
    QHash<int, QAction *> m_actions;
    std::vector<int> m_order;
    QHash<int, Handler> m_handlers;
    std::vector<std::pair<Range, Handler>> m_rangeHandlers;
    QHash<int, Updater> m_updaters;
    std::vector<std::pair<Range, Updater>> m_rangeUpdaters;
    // Each action with its update handler, in the pass's order; made again after a change.
    struct PassEntry
    {
        int command;
        QAction *action;
        const Updater *updater;
        bool routed;
    };
    std::vector<PassEntry> m_pass;
    bool m_passStale = true;
    QTimer m_idle;
};
