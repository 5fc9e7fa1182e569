// What the part previews reach of the accessory panel that owns them: the switch to the tool
// that receives a picked part and the pick of a preview's part.
#pragma once

#include "draw/dialogs/PartGroupReceiver.h"

class AccessoryPartPanel : public PartGroupReceiver
{
public:
    // The part-load view, or the figure pen view when the panel picks for the pen.
    virtual void ActivatePartTool() = 0;
    // Hands the part shown at preview position to the tool of the active tool view.
    virtual void PickPart(int position) = 0;

protected:
    ~AccessoryPartPanel() = default;
};
