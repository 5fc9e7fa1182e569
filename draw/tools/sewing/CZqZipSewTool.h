// The seam-walk engine every tool view holds (made from the registry); its walk comes with the
// sewing detail tools. The seam-walk view's row calls its own handlers, which do nothing yet.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqZipSewTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    int GetOpMode() const override { return 11185; }
};
