#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

// Keys, focus and mouse moves of the data browser's edits and date trees that their
// signals do not carry: Enter with the held keys, entering and leaving an edit, the mouse
// position over a tree and the Space key on it.
class BrowserInputHooks final : public QObject
{
public:
    explicit BrowserInputHooks(QObject *parent) : QObject(parent) {}

    std::function<void(QObject *edit, bool shift, bool ctrl)> enterPressed = [](QObject *, bool, bool) {};
    std::function<void(QObject *edit)> entered = [](QObject *) {};
    std::function<void(QObject *edit)> left = [](QObject *) {};
    // Over a tree's viewport, in viewport coordinates.
    std::function<void(QObject *viewport, const QPoint &at)> mouseMoved = [](QObject *, const QPoint &) {};
    // True when the Space key was taken (a date tree's toggle), false to let it type.
    std::function<bool(QObject *watched)> spacePressed = [](QObject *) { return false; };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
