// LINE (and MLINE inside a block): from (10, 20) to (11, 21), colour 62.
#pragma once

#include "CQoDXFEntity.h"

class CQoDXFLine : public CQoDXFEntity
{
public:
    int color = 0;
    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;
};
