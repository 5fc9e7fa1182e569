// The closed-region finder every tool view carries (the S key). Its search comes with the
// cut-piece tools.
#pragma once

#include "CZqToolObject.h"

class CZqRegionFinder : public CZqToolObject
{
public:
    void Draw(QPainter *) override {}
    // Fills the guided regions of the layer; mode 1 with the given spacing.
    void FillGuidedRegions(int, double) {}
};
