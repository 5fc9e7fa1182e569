// The open colour-scheme dialog as the dialogs that add its working elements see it: while
// they stay open they append a working colour or a fabric's fill region, and the dialog's
// working panel follows at once.
#pragma once

#include "kernel/FillColorRegion.h"
#include "kernel/ZqTypes.h"

class SchemeElements
{
public:
    virtual ~SchemeElements() = default;

    virtual void AppendWorkingColour(COLORREF colour) = 0;
    virtual void AppendFabricRegion(const FillColorRegion &region) = 0;
};
