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
