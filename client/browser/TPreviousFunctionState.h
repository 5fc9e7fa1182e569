#pragma once

#include <QString>

// What the data browser showed of one list kind when it left it, to show it again.
struct TPreviousFunctionState
{
    int pageCount = 0;
    int pageIndex = 0; // 0-based
    bool ownDataTicked = false;
    bool ownDataVisible = false;
    bool sizePanelOpen = false; // kept, not restored
    QString navigationCaptions; // name=caption pairs joined by ';'
    int viewMode = 0;           // 0 card view, 1 record list; -1 for the four-grid view
    int radioIndex = 0;
    int tabIndex = 0; // -1 for the four-grid view
    int linkIndex = 0;
    int queryTypePage = 0;
};
