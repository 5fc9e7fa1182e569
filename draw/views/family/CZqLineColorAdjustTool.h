// The line-colour tool: a click takes the colour of the pixel under it from the view's
// picture and gives it to the selected curves and circles; the right button or Escape ends
// the tool with an undo snapshot.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

class CZqLineColorAdjustTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    int Attach(CQoBaseView *view) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

    // The colour of the drawing at a client point, read from the view's picture of the layer
    // without the tool marks (the screen cannot be read under every platform, and the snap
    // mark covers the very pixel clicked); 0 outside the picture.
    COLORREF GetScreenColor(QPoint client) const;

private:
    void PickColor(const CZqPoint &point);
    void End();
};
