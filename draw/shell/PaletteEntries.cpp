/*
 * Collects the cells of the registered tools once and serves them as two lists, split by whether a
 * cell has an entry number. All, CommandActions and Find read those shared lists, and InStrip
 * swaps in the strip's variants of two entries. The tools have to be registered before the first
 * call, as later registrations are not picked up.
 */
#include "PaletteEntries.h"

#include "ProgramTools.h"

#include "libs/sqldb/AfxTexts.h"

#include <QString>

#include <algorithm>

namespace {

// The palette's cells, row by row and left before right, and the actions of the frame's
// commands, as the tools registered them.
struct Cells
{
    std::vector<PaletteEntry> palette;
    std::vector<PaletteEntry> actions;
};

const Cells &cells()
{
    static const Cells built = [] {
        Cells made;
        for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
            for (const PaletteEntry &cell : tool.cells)
                (cell.entry >= 0 ? made.palette : made.actions).push_back(cell);
        // Cells with the same row and column stay in the order of registration.
        std::stable_sort(made.palette.begin(), made.palette.end(),
                         [](const PaletteEntry &a, const PaletteEntry &b) {
                             // The row decides first: row 0, column 5 comes before row 1, column
                             // 0.
                             return std::pair(a.row, a.column) < std::pair(b.row, b.column);
                         });
        return made;
    }();
    return built;
}

} // namespace

namespace PaletteEntries {

const std::vector<PaletteEntry> &CommandActions()
{
    return cells().actions;
}

const std::vector<PaletteEntry> &All()
{
    return cells().palette;
}

// Searches the palette cells only, so -1 finds nothing. The pointer stays valid while the program
// runs, as the lists do not change once built.
const PaletteEntry *Find(int entry)
{
    for (const PaletteEntry &candidate : All())
        if (candidate.entry == entry)
            return &candidate;
    return nullptr;
}

const PaletteEntry &InStrip(const PaletteEntry &entry)
{
    // A changed copy, so the palette's own entry keeps its steps. Both copies are made on the
    // first call, whatever entry is asked for, and entries 28 and 32 must be registered by then.
    static const PaletteEntry accessories = [] {
        PaletteEntry own = *Find(28);
        own.tool = 57;
        own.steps = PaletteEntry::NoClosePopups;
        own.messageId = 0;
        own.message = nullptr;
        return own;
    }();
    static const PaletteEntry processLink = [] {
        PaletteEntry own = *Find(32);
        own.steps = PaletteEntry::MessageOnly;
        own.messageId = 61952;
        own.message = "流程链接工具,此功能未开放!";
        return own;
    }();
    if (entry.entry == accessories.entry)
        return accessories;
    if (entry.entry == processLink.entry)
        return processLink;
    // The caller's own object is returned by reference, so it must outlive the use of the result.
    return entry;
}

QString Label(const PaletteEntry &entry)
{
    const QString text = AfxStrToUniCodeStr(entry.textId);
    return text.isEmpty() ? QString::fromUtf8(entry.label) : text;
}

} // namespace PaletteEntries
