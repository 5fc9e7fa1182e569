// What the colour library reaches of the drawing program: the application's data set, user
// and branch, the active drawing's layer and the refresh of the active tool view.
#pragma once

#include "draw/colours/ColourContext.h"

class ShellColourContext : public ColourContext
{
public:
    CSQLDataSetBase &DataSet() override;
    QString UserCode() const override;
    QString BranchCode() const override;
    CZqLayer *ActiveLayer() override;
    void RefreshActiveToolView() override;
};
