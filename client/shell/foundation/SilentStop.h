#pragma once

#include <QApplication>
#include <exception>
#include <utility>

// Ends the user's current operation after a refusal has been shown, without any
// further message: the operation's entry point or the application's event dispatch
// swallows it, so the code between needs no error path.
class SilentStop final : public std::exception
{
public:
    const char *what() const noexcept override { return "operation stopped"; }
};

[[noreturn]] void StopSilently();

// Runs one user operation; returns false when it ended with a silent stop.
template <typename Operation> bool RunUserOperation(Operation &&operation)
{
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const SilentStop &) {
        return false;
    }
}

// The client's application object: a silent stop out of any event handler ends
// only that handler.
class SilentStopApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
