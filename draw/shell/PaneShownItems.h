// What a docked pane shows, counted for the screen places: the rows of its lists and trees
// (children included), and apart from them its pictures: picture cells that hold a picture,
// part previews that show a part and the listed swatches of the colour plates.
#pragma once

class QWidget;

struct PaneShownItems
{
    int rows = 0;
    int pictures = 0;

    int total() const { return rows + pictures; }
};

PaneShownItems CountPaneShownItems(const QWidget &pane);
