// The label boundary engine as the label information panel reaches it: choosing the label
// whose frame it shows and edits, and the stored frame of a label. The engine lives in the line
// tool library.
#pragma once

#include "kernel/CZqRect.h"

class LabelBoundaryTool
{
public:
    // Shows the frame of the layer's label at that index; an index outside the label array
    // changes nothing.
    virtual void SelectLabel(int index) = 0;
    // A copy of that label's stored rectangle; a cleared one outside the label array.
    virtual CZqRect GetLabelRect(int index) const = 0;

protected:
    ~LabelBoundaryTool() = default;
};
