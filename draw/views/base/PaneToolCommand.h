// A command of the frame's second tool bar or of its tool menus that runs one tool of the tool
// switch: the current tool command it sets, the tool, the input-bar setup after it and the
// pane-tool button shown as pressed.
#pragma once

struct PaneToolCommand
{
    int command = 0;
    // Whether the command becomes the current tool command.
    bool setsCurrent = false;
    // The tool it switches to; a tool's own commands take its number.
    int tool = -1;
    // -1 for none.
    int inputSetup = -1;
    // The pane-tool button shown as pressed; -1 leaves it.
    int pressed = -1;
};
