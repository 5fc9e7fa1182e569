// What the colour library reaches of the drawing program around it: the one data set, the
// signed-on user and branch, the active drawing's layer and the refresh of its tool view. The
// program hands one to every colour dialog and pane it makes; tests hand their own.
#pragma once

#include <QString>

class CSQLDataSetBase;
class CZqLayer;

class ColourContext
{
public:
    virtual ~ColourContext() = default;

    virtual CSQLDataSetBase &DataSet() = 0;
    virtual QString UserCode() const = 0;
    virtual QString BranchCode() const = 0;
    // The active drawing's layer; none without an active drawing.
    virtual CZqLayer *ActiveLayer() = 0;
    // Refreshes and repaints the active tool view (none while the plain drawing view is active).
    virtual void RefreshActiveToolView() = 0;
};
