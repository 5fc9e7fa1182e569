// The seam-walk engine every tool view holds; its walk comes with the sewing detail tools.
#pragma once

#include "CZqToolObject.h"

class CZqZipSewTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11185; }

    void HandleLButtonDown(unsigned, CZqPoint) {}
    void HandleLButtonUp(unsigned, CZqPoint) {}
    void HandleMouseMove(unsigned, CZqPoint) {}
    void HandleRButtonDown(unsigned, CZqPoint) {}
};
