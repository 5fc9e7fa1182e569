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
    GatedOwn,
    GatedOwnClosed,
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
};

struct ToolStepItem
{
    ToolStep step;
    QString role;
};

using ToolStepList = QList<ToolStepItem>;

// The steps of a cell; false (error set) for a token that is no step or names a role the row
// has no member for.
bool ParseToolSteps(const QString &cell, const QStringList &roles, ToolStepList &steps, QString *error);
