// The finish the fill engines share after they changed a region.
#pragma once

class CZqToolObject;

// The drawing's modified mark and the undo step, when the layer changed since the last step.
void StoreFillChange(CZqToolObject &tool);
// The tool's refresh and the view's repaint.
void RefreshAndInvalidate(CZqToolObject &tool);
