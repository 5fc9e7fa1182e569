// INSERT: a placement of a named block (2) at (10, 20).
#pragma once

#include "CQoDXFEntity.h"

class CQoDXFInsert : public CQoDXFEntity
{
public:
    double x = 0.0;
    double y = 0.0;
    QString blockName;

    // Always on layer "1" at 0, 0 with scale 1 and rotation 0.
    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;
};
