// One row of the material category table JqMaterialType.
#pragma once

#include <QString>

struct MaterialCategory
{
    QString mid;
    QString serialNo;
    QString typeNo;
    QString typeName;
    QString unit;
    // The stored kind text ("MainMat", "Hardware", "Other").
    QString type;
    QString description;
    // The parent's key; empty for a top-level category.
    QString parentCode;
    QString matNoRule;
};
