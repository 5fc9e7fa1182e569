// What a docked pane shows, counted for the screen places: the rows of its lists and trees
// (children included) and its picture cells that hold a picture.
#pragma once

class QWidget;

int PaneShownItems(const QWidget &pane);
