// A cell of the view table read into steps, once, when the view table is registered.
#pragma once

#include "ToolViewRow.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class ToolStep
{
    Point,
    Snap,
    ReadInput,
    Own,
    Slot,
    Base,
    BaseRounded,
    Refresh,
    Invalidate,
    Unit,
    EscClear,
    EscPrompt,
    SnapSubstitute,
    EffectToggle,
    ContextMenu,
    ViewRectKey,
    DefaultProcessing,
    FreePen,
    DragRect,
    Wait,
    ViewSteps,
    ViewStepsAhead,
};

// A step in brackets runs only while the view's gate for it is open ([..]) or closed ([!..]).
enum class ToolGate
{
    None,
    Open,
    Closed,
};

struct ToolStepItem
{
    ToolStep step;
    QString role;
    ToolGate gate = ToolGate::None;
};

using ToolStepList = QList<ToolStepItem>;

// The gate of a bracketed word and the word inside; ToolGate::None and the word as it is
// without brackets.
ToolGate StripToolGate(QString &word);
// The steps of a cell; false (error set) for a token that is no step or names a role the row
// has no member for.
bool ParseToolSteps(const QString &cell, const QStringList &roles, ToolStepList &steps, QString *error);
