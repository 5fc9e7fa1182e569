/*
 * Finds a command's icon in three sources, in a fixed order: the table here, the pictures of the
 * registered tools, then the palette entries. An entry of the first two holds either SVG text,
 * drawn in memory, or the name of a Breeze icon file; a palette entry leads to a picture file of
 * its own. Commands walks the same three sources to list what Picture can look up.
 */
#include "FrameRibbonPictures.h"

#include "PaletteEntries.h"
#include "ProgramTools.h"

#include "guikit/ProgramPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace {

// A fabric swatch: a woven grid with a turned-up corner.
constexpr const char *FabricSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 22 22">
<path d="M 3 3 L 19 3 L 19 14 L 14 19 L 3 19 Z" fill="#f67400" stroke="#232629" stroke-width="1"/>
<path d="M 7 3 L 7 19 M 11 3 L 11 19 M 15 3 L 15 17 M 3 7 L 19 7 M 3 11 L 19 11 M 3 15 L 17 15"
 stroke="#fcfcfc" stroke-width="1"/>
<path d="M 19 14 L 14 14 L 14 19 Z" fill="#fcfcfc" stroke="#232629" stroke-width="1"/>
</svg>)svg";

// The commands that no tool registers.
constexpr ToolEntry::Picture OwnPictures[] = {
    {57600, "document-new"},
    {57601, "document-open"},
    {57603, "document-save"},
    {57604, "document-save-as"},
    {57607, "document-print"},
    {57608, "document-print-direct"},
    {32881, "edit-undo"},
    {32882, "edit-redo"},
    {32873, "document-send"},
    {32874, "document-sign"},
    {32914, "edit-clear"},
    {32915, nullptr, FabricSvg},
    {32916, "view-preview"},
    {32917, "color-fill"},
    {32993, "draw-rectangle"},
    {33015, "select-rectangular"},
    {33017, "select-rectangular"},
    {33018, "edit-select"},
    {32866, "colors-chromared"},
    {32867, "texture"},
    {32868, "gnumeric-object-button"},
    {32869, "object-group"},
    {32870, "edit-line-width"},
    {32958, "tool_references"},
    {32959, "insert-image"},
    {33162, "insert-table"},
    {33172, nullptr, FabricSvg},
    {33181, "color-picker"},
    {33220, "view-form"},
};

// Draws the text once for each of three sizes, so that the icon has a sharp pixmap at 16, 22 and
// 32 pixels. If the SVG reader fails, the pixmaps are null, QIcon ignores them and the result is a
// null icon.
QIcon FromSvg(const char *svg)
{
    QIcon icon;
    for (const int side : {16, 22, 32}) {
        // Reading uses up the buffer, so each size starts with a new one.
        QBuffer data;
        data.setData(QByteArray(svg));
        QImageReader reader(&data, "svg");
        reader.setScaledSize(QSize(side, side));
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// A QIcon made from a missing path does not count as null, so the file is checked first to let
// callers test isNull.
QIcon FromFile(const QString &path)
{
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// For "document-new" the path ends in actions/22/document-new.svg.
QString BreezeAction(const char *name)
{
    return QDir(ProgramPictures::breezeFolder())
        .filePath(QStringLiteral("actions/22/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// The SVG text decides when present, so such an entry may leave its icon name null, as 32915 does.
QIcon FromOwnPicture(const ToolEntry::Picture &own)
{
    return own.svg ? FromSvg(own.svg) : FromFile(BreezeAction(own.icon));
}

// The palette entry whose action the command runs; none for other commands.
const PaletteEntry *PaletteEntryOf(int command)
{
    for (const PaletteEntry &entry : PaletteEntries::All())
        if (std::find(entry.commands.begin(), entry.commands.end(), command) != entry.commands.end())
            return &entry;
    return nullptr;
}

} // namespace

namespace FrameRibbonPictures {

// The first match wins, so an entry in OwnPictures overrides a tool's picture, and both override
// the palette.
QIcon Picture(int command)
{
    for (const ToolEntry::Picture &own : OwnPictures)
        if (own.command == command)
            return FromOwnPicture(own);
    for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
        for (const ToolEntry::Picture &own : tool.pictures)
            if (own.command == command)
                return FromOwnPicture(own);
    if (const PaletteEntry *entry = PaletteEntryOf(command))
        return FromFile(ProgramPictures::toolCellIconPath(entry->pictures[PaletteEntry::Normal]));
    return {};
}

std::vector<int> Commands()
{
    std::vector<int> commands;
    for (const ToolEntry::Picture &own : OwnPictures)
        commands.push_back(own.command);
    for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
        for (const ToolEntry::Picture &own : tool.pictures)
            commands.push_back(own.command);
    // Several palette entries may share a command, and a 0 stands for none, so both are filtered
    // here. The two loops above add without a check and count on their tables not repeating a
    // number.
    for (const PaletteEntry &entry : PaletteEntries::All())
        for (const int command : entry.commands)
            if (command != 0 && std::find(commands.begin(), commands.end(), command) == commands.end())
                commands.push_back(command);
    return commands;
}

} // namespace FrameRibbonPictures
