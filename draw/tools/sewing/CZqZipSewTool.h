// The seam-walk engine every tool view holds (made from the registry); its walk comes with the
// sewing detail tools. The seam-walk view's row calls its own handlers.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqZipSewTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    int GetOpMode() const override { return 11185; }

    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
    void HandleLButtonDown(unsigned, CZqPoint) {}
    void HandleLButtonUp(unsigned, CZqPoint) {}
    void HandleMouseMove(unsigned, CZqPoint) {}
    void HandleRButtonDown(unsigned, CZqPoint) {}
};
