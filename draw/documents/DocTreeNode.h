// The item data of the document manager's tree: a style (level 1), a template sheet (level 2),
// the heading of the drawings saved on their own (level 3) or one such drawing (level 4).
#pragma once

#include <QString>
#include <Qt>

struct DocTreeNode
{
    static constexpr int StyleLevel = 1;
    static constexpr int SheetLevel = 2;
    static constexpr int OwnDrawingsLevel = 3;
    static constexpr int DrawingLevel = 4;
    // The tree item's data role that holds the node.
    static constexpr int ItemRole = Qt::UserRole;

    QString text;
    int level = StyleLevel;
    // JqBasicStyle.MID, JqTemplete.MID or the drawing's TBX_File.MID; empty for the heading.
    QString key;
    // cCompStyleNo of the style, cTempleteNo of the sheet or cFileName of the drawing.
    QString code;
};
