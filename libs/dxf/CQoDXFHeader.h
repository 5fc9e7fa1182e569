// The HEADER section: read for its last group-1 value; written as the one point-size setting.
#pragma once

#include "CQoDXFEntity.h"

class CQoDXFHeader : public CQoDXFEntity
{
public:
    QString value;

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;
};
