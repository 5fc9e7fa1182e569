// One tool view as a row of the view table: its class, its member tool objects, the order in
// which they are attached and drawn, its window class and cursor, and for each message the
// steps of its handler, written in the notation of the tool view tables:
//   P        make the click point and convert it to layer units
//   S        snap it (radius 5)          In   read the main frame's input fields
//   X        member X's own handler      X*   member X's slot of the tool object base
//   X0       member X's own, empty handler
//   [..]     the step in brackets only while the view's gate for it is open ([X], [X*], [S]);
//   [!..]    only while that gate is closed
//   B        the base view's handler with the device point
//   B~       the base view's handler with the layer point rounded
//   R        refresh the view            I    invalidate it without erasing
//   Unit     copy the program's length unit into the engine
//   Esc-clear     on Escape, clear the layer's selection states
//   Esc-prompt    on Escape, request prompt 61497
//   Snap-sub      take the base's snap point when the engine is in input mode 0
//   Toggle        flip the effect toggle when the layer has dragged elements
//   Menu          the view's context step (the stacking-order menus, the element save)
//   VR*           the key slot of the base's built-in view-rectangle tool
//   Default       default window processing follows
//   Free          switch to the free pen tool
//   Drag          the view-rectangle drag of the engine
//   W             return at once while the view waits (for its text input dialog)
//   V             the view's own steps of the message (its click counting, Escape steps …)
//   V<            the view's own steps ahead of its members (what the gates and V steps read)
// A null cell is a message the view does not map (the base view's handler takes it).
// Members are named by their roles: Sel for the selection tool, E for the engine, others as
// the row names them. The overlay's roles may stand in brackets too.
#pragma once

#include "ToolMessage.h"

struct ToolViewMemberSpec
{
    const char *role = nullptr;
    // A registered tool class, a class of the seam list, or m_ZipSewTool (the base view's).
    const char *toolClass = nullptr;
};

struct ToolViewRow
{
    // No cursor of the view's own; a cursor number above 0 is a cursor resource.
    static constexpr int kNoCursorEntry = 0;
    // SetViewCursor with no cursor (the standard arrow).
    static constexpr int kCursorNone = -1;
    // The cross-hair.
    static constexpr int kCursorCross = -2;
    // Members a row holds at most (the free pen's nineteen).
    static constexpr int kMaxMembers = 19;

    const char *viewClass = nullptr;
    ToolViewMemberSpec members[kMaxMembers];
    // Roles, in attach order.
    const char *attach = nullptr;
    // Roles and the marks "snap", "near" and "base" in drawing order; null: the base's marks
    // only (no override).
    const char *overlay = nullptr;
    bool ownWindowClass = false;
    int cursor = kNoCursorEntry;
    // One cell per ToolMessage, in its order.
    const char *cells[kToolMessageCount] = {};
    // Steps after the attach: "Erase" invalidates with erasing, "Fit" fits the drawing, "Post"
    // posts a left button down at (0, 0), "R" refreshes, "ZipSew" attaches the base's seam walk
    // again. The fill views copy the current fill into their engines themselves.
    const char *initExtra = nullptr;
};
