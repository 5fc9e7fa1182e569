// The item data of the document manager's tree: a style (level 1) or a template sheet (level 2).
#pragma once

#include <QString>

struct DocTreeNode
{
    static constexpr int StyleLevel = 1;
    static constexpr int SheetLevel = 2;

    QString text;
    int level = StyleLevel;
    // JqBasicStyle.MID or JqTemplete.MID.
    QString key;
    // cCompStyleNo of the style, or cTempleteNo of the sheet.
    QString code;
};
