/*
 * Maps a strip number to a size and an ordered list of Breeze icon names, and an index into that
 * list to an icon file. The lookups share one table, built on first use and not changed
 * afterwards. The size is only reported: image() returns the icon unscaled, so a caller that needs
 * the strip's size has to ask imageSize() for it.
 */
#include "PictureStrips.h"

#include "ProgramPictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

struct Strip
{
    QSize size;
    QStringList icons;
};

// The drawing tools' pictures, in the order the tool strips number them.
const QStringList &toolIcons()
{
    // The position is the index, so inserting or removing a name shifts the pictures of all later
    // ones; names that stand twice, such as configure at 4 and 9, are separate images.
    static const QStringList icons = {
        "draw-bezier-curves",
        "transform-move",
        "object-flip-horizontal",
        "draw-connector",
        "configure",
        "draw-text",
        "draw-path",
        "document-open",
        "draw-freehand",
        "configure",
        "document-import",
        "user-group-properties",
        "application-exit",
        "document-import",
        "draw-arrow",
        "draw-arrow-forward",
        "draw-line",
        "format-text-bold",
        "draw-text",
        "edit-cut",
        "draw-polyline",
        "draw-cross",
        "view-refresh",
        "transform-scale",
        "zoom-in",
        "color-fill",
        "edit-node",
        "object-rotate-right",
        "distribute-horizontal",
        "draw-circle",
        "draw-spiral",
        "draw-brush",
        "zoom-in",
        "draw-highlight",
        "edit-image",
        "document-export",
    };
    return icons;
}

const QStringList &fileIcons()
{
    static const QStringList icons = {
        "document-new",          "document-open", "document-save", "document-save-as", "document-print",
        "document-print-direct", "edit-undo",     "edit-redo",     "document-send",    "document-export",
        "document-sign",         "document-edit", "view-preview",
    };
    return icons;
}

// The backstage page's pictures by the numbers its entries use.
const QStringList &backstageIcons()
{
    static const QStringList icons = {
        "document-save",    "document-save-as", "document-print",      "document-print-direct",
        "edit-undo",        "edit-redo",        "document-new",        "document-open",
        "document-close",   "configure",        "document-import",     "user-group-properties",
        "application-exit", "document-import",  "document-properties", "document-export",
    };
    return icons;
}

const QHash<int, Strip> &strips()
{
    // Strips may share a list at different sizes: 1091 and 1045 number the same tools, at 16 x 16
    // and 30 x 30.
    static const QHash<int, Strip> table = {
        {1091, {QSize(16, 16), toolIcons()}},         {1075, {QSize(16, 16), toolIcons()}},
        {1045, {QSize(30, 30), toolIcons()}},         {991, {QSize(16, 16), toolIcons()}},
        {995, {QSize(29, 30), toolIcons()}},          {169, {QSize(32, 32), fileIcons()}},
        {987, {QSize(45, 45), {"application-menu"}}}, {1086, {QSize(16, 16), backstageIcons()}},
    };
    return table;
}

} // namespace

namespace PictureStrips {

bool contains(int strip)
{
    return strips().contains(strip);
}

QSize imageSize(int strip)
{
    // An unknown strip yields a default Strip, whose QSize is invalid (-1 x -1).
    return strips().value(strip).size;
}

QIcon image(int strip, int index)
{
    const auto found = strips().constFind(strip);
    // The end test must come before found is read; the empty list test keeps the modulo below from
    // dividing by zero.
    if (found == strips().constEnd() || index < 0 || found->icons.isEmpty())
        return {};
    // Indexes past the end wrap round: 40 among the 36 tool icons gives 40 % 36 = 4, configure.
    const QString name = found->icons.at(index % found->icons.size());
    const QString path = QDir(ProgramPictures::breezeFolder())
                             .filePath(QStringLiteral("actions/22/") + name + QStringLiteral(".svg"));
    if (!QFile::exists(path))
        return {};
    return QIcon(path);
}

} // namespace PictureStrips
