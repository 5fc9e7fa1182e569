#pragma once
// Runs step on the modal dialog of that class that action opens, once it is shown.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

template <typename Dialog>
void WithModalDialog(const std::function<void()> &action, const std::function<void(Dialog &)> &step)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()); dialog && !seen) {
            seen = true;
            poll.stop();
            step(*dialog);
        }
    });
    poll.start();
    action();
    for (int i = 0; i < 50 && !seen; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(seen);
}
