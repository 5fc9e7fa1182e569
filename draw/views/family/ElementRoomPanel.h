// What the tool views and the part previews reach of the element-room panel: its picture
// listing after an element was filed, the part-load switch and pick of a graphics preview, and
// the filing of a saved part in the current group.
#pragma once

#include "draw/dialogs/PartGroupReceiver.h"

class ElementRoomPanel : public PartGroupReceiver
{
public:
    // Lists the pictures of the selected category again.
    virtual void LoadCategoryPictures() = 0;
    // Makes the part-load view the active tool view.
    virtual void ActivatePartLoadTool() = 0;
    // Hands the part shown in preview slot to the part-load tool.
    virtual void PickPart(int slot) = 0;

protected:
    ~ElementRoomPanel() = default;
};
