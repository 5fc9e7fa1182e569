// BLOCK: a named block (2) with base point (10, 20) and flags (70), and its records up to
// ENDBLK.
#pragma once

#include "CQoDXFRecordLists.h"

class CQoDXFBlock : public CQoDXFRecordLists
{
public:
    QString name;
    double baseX = 0.0;
    double baseY = 0.0;
    int flags = 0;

    QString GetName() const { return name; }

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;
};
