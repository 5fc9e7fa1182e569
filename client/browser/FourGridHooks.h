#pragma once

#include <QString>

#include <functional>

class BrowseListPane;

// What the data browser's shared commands ask of its four-grid view (function 3): the
// view fills these when it is built. Until then there is no style tree and no sheet list,
// and a refresh of the view does nothing.
struct FourGridHooks
{
    // A node of the style tree: level 0 type, 1 series, 2 style number; -1 none.
    struct StyleNode
    {
        int level = -1;
        QString styleType;
        QString series;
        QString styleNo;
    };

    // WM_BROWSER_REFRESH in function 3: the style tree again and its selected node's rows.
    std::function<void()> refresh = [] {};
    std::function<StyleNode()> selectedStyleNode = [] { return StyleNode(); };
    // Selects the node of the texts down to the node's level.
    std::function<void(const StyleNode &node)> selectStyleNode = [](const StyleNode &) {};
    // The four-grid sheet list (cxGrid4 over Qry_ProductPic); none until the view is built.
    std::function<BrowseListPane *()> sheetList = [] { return nullptr; };
};
