// The shared base colour.
#pragma once

#include "ZqTypes.h"

class CZqColor
{
public:
    static COLORREF s_colorBase;

    CZqColor() = default;
    // The class's data is static: copies copy nothing.
    CZqColor(const CZqColor &) {}
    CZqColor &operator=(const CZqColor &) { return *this; }
};
