// What a user presses to run one tool, as the tool's library registers it beside the tool: its
// row of the frame's tool switch, the command the frame shows as current while its view runs,
// its palette cells and the actions of the frame's commands that start it, the pictures of its
// commands that have no cell, the keys of its commands, the names its commands' ribbon buttons
// show, the words the command search finds them by, and the commands of the frame's tool bars
// and menus that run it, and the row of its own view.
#pragma once

#include "CommandSearchWordsRow.h"
#include "PaletteEntry.h"
#include "PaneToolCommand.h"
#include "ToolRow.h"

#include <QKeySequence>

#include <vector>

struct ToolViewRow;

struct ToolEntry
{
    // A command's picture: a Breeze action icon by name, or an SVG drawn by the tool's library.
    struct Picture
    {
        int command = 0;
        const char *icon = nullptr;
        const char *svg = nullptr;
    };
    // The name a command's ribbon buttons show as their caption or tip, and whether the
    // command has a button on the ribbon's first tool bar ("工具条1 新工具栏").
    struct Name
    {
        int command = 0;
        const char *text = nullptr;
        bool onFirstToolBar = false;
    };
    // The key a command has from the first start.
    struct Key
    {
        int command = 0;
        QKeySequence key{};
    };

    // Number -1: no switch (cells that only show a message or start another program).
    ToolRow row{};
    // 0 for none.
    int currentCommand = 0;
    std::vector<PaletteEntry> cells{};
    std::vector<Picture> pictures{};
    std::vector<Key> keys{};
    std::vector<Name> names{};
    std::vector<CommandSearchWordsRow> searchWords{};
    std::vector<PaneToolCommand> paneCommands{};
    // The row of the tool's own view, which the view table reads after its own rows; null for
    // a tool whose view is a row of the table. It must outlive the table.
    const ToolViewRow *view = nullptr;
};
