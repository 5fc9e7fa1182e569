// A row of the view table with its cells read into steps: what a table tool view is made from.
#pragma once

#include "ToolMakers.h"
#include "ToolViewRow.h"
#include "ToolViewSteps.h"

#include <QStringList>

// A role or mark of the overlay order, with its gate when it stands in brackets.
struct ToolOverlayItem
{
    QString word;
    ToolGate gate = ToolGate::None;
};

struct ToolViewClass
{
    const ToolViewRow *row = nullptr;
    // The makers of the members, those the row was read against.
    const ToolMakers *makers = nullptr;
    QStringList roles;
    QStringList attach;
    // Empty with overridden false: the base's overlay only.
    QList<ToolOverlayItem> overlay;
    bool overlayOverridden = false;
    bool mapped[kToolMessageCount] = {};
    ToolStepList cells[kToolMessageCount];
    QStringList initExtra;

    // Reads row; false (error set) when a cell or an order names no step or member, or a
    // member's class is neither made by tools nor in the seam list, or is both.
    bool Read(const ToolViewRow &source, const ToolMakers &tools, QString *error);
};
