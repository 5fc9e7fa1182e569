#pragma once
// Driving modal sheets and dialogs as a user does: an action once the window shows modally,
// clicks on its numbered buttons and screenshots of it.
#include "draw/dialogs/ControlId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// Runs the action once a modal window shows (the next one, when others are nested).
inline void WhenModalShown(const std::function<void(QWidget &)> &action)
{
    QTimer::singleShot(0, [action] {
        if (QWidget *window = QApplication::activeModalWidget())
            action(*window);
    });
}

inline void ClickControl(QWidget &window, int id)
{
    auto *button = qobject_cast<QAbstractButton *>(FindControl(&window, id));
    ASSERT_TRUE(button) << id;
    button->click();
}

inline void SaveScreenshot(QWidget &window, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name)));
}

// Runs the action once a modal window of that class shows; it waits while another one is
// still closing or opening (a sheet that opens the next after its OK).
template <typename Window> void WhenModalOfType(const std::function<void(Window &)> &action)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window && ++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        if (window)
            action(*window);
    });
    poll->start();
}
