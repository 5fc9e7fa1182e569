// POINT: a point (10, 20) on a layer.
#pragma once

#include "CQoDXFEntity.h"

class CQoDXFPoint : public CQoDXFEntity
{
public:
    double x = 0.0;
    double y = 0.0;

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;

protected:
    // For derived types that share the layout but not the record name, as CQoDXFVertex does with
    // "VERTEX".
    void WriteAs(DxfWriter &writer, const QString &name) const;
};
