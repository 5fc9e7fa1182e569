/*
 * Builds the tool entries that the frame handles without a tool view and adds them to the makers
 * passed in. Each helper returns one ToolEntry by value: its row describes a tool, its cells
 * describe palette cells and its names pair a command number with a text. Parts that a helper
 * leaves unset keep their defaults.
 */
#include "FrameTools.h"

namespace {

// Only its message box.
ToolEntry MessageEntry()
{
    return {.row = {39, nullptr, nullptr, nullptr, 0, ToolRow::MessageOnly}};
}

// The colour-scheme dialog instead of a view.
ToolEntry ColourSchemeEntry()
{
    // The number in names, 33153, is the last of the cell's commands; the cells further down
    // follow the same pattern with 33155 and 33159.
    return {.row = {45, nullptr, "配色方案", nullptr, 0, ToolRow::ColourScheme},
            .cells = {{.entry = 27,
                       .row = 10,
                       .column = 1,
                       .textId = 61898,
                       .label = "色彩搭配",
                       .pictures = {783, 782, 784, 786, 785},
                       .inputBar = 13,
                       .steps = PaletteEntry::ClosePopupsBeforeSwitch,
                       .commands = {32956, 33119, 33153}}},
            .names = {{33153, "色彩搭配", true}}};
}

// The cells that switch to no tool.
ToolEntry CellsEntry()
{
    // The row keeps its default, because these cells belong to no tool number.
    ToolEntry cells;
    // Cell 28 carries its message both as an id and as a text; cell 32 has neither, as its step is
    // ProcessLink and not MessageOnly.
    cells.cells = {{.entry = 28,
                    .row = 11,
                    .column = 1,
                    .textId = 61481,
                    .label = "辅料搭配",
                    .pictures = {794, 793, 795, 792, 796},
                    .steps = PaletteEntry::MessageOnly,
                    .messageId = 61953,
                    .message = "辅料搭配,此功能未开放!",
                    .commands = {33122, 33155}},
                   {.entry = 32,
                    .row = 13,
                    .column = 1,
                    .textId = 61482,
                    .label = "流程链接工具",
                    .pictures = {814, 813, 815, 812, 816},
                    .steps = PaletteEntry::ProcessLink,
                    .commands = {33159}}};
    cells.names = {{33155, "辅料搭配", true}, {33159, "FERVO", true}};
    return cells;
}

} // namespace

namespace FrameTools {

void RegisterTools(ToolMakers &makers)
{
    makers.AddEntry(MessageEntry());
    makers.AddEntry(ColourSchemeEntry());
    makers.AddEntry(CellsEntry());
}

} // namespace FrameTools
