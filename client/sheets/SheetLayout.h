#pragma once

#include <QList>
#include <QString>

#include <optional>

// The arrangement of a sheet layout (the browser's sheet details, the sheet editor's header): each item (a
// field of the sheet with its caption) stands in a group at a place and may be hidden. Arrangements are kept
// in settings files with one section per item (keys Group, Order, Visible).
class SheetLayout
{
public:
    struct Item
    {
        QString field;
        QString caption;
        QString group;
        int order = 0;
        bool visible = true;
        bool operator==(const Item &) const = default;
    };

    // The arrangement as designed.
    static const QList<Item> &designed();
    // Items in the order they are shown: groups by their first item, items by their order.
    static QList<Item> shownOrder(const QList<Item> &items);

    // "Layout/Layout/Helper" + form class + layout control (+ "Temp") + ".ini".
    static QString layoutFolder(const QString &programFolder);
    static QString fileName(const QString &programFolder, const QString &formClass, bool temporary,
                            const QString &control = QStringLiteral("LayoutControl_Template"));

    // Writes the arrangement into the file, replacing it; false when it cannot be written.
    static bool write(const QString &path, const QList<Item> &items);
    // The items with what the file says of them; std::nullopt when there is no file.
    // Items the file does not name and values it cannot give keep theirs.
    static std::optional<QList<Item>> read(const QString &path, const QList<Item> &items);
};
