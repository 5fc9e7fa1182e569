// The record of one size category in the size template dialog's tree.
#pragma once

#include <QString>

struct SizeTypeNode
{
    QString MID;
    QString PreMID;
    QString cTypeName;
    // 0 until the node's children were read.
    int loaded = 0;
    // "1" when some category names this one as its parent, else "0".
    QString cHasChild;
};
