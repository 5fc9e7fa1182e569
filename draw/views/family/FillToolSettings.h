// What the fill views and the colour sources (the colour plate, the fabric strip) hand a fill
// engine: the colour with its name, number and Pantone number, the fill kind, and the armed
// state under which a left click gives a fill the current colour. The engines live in the
// line tool library; the views reach them through this face.
#pragma once

#include "kernel/ZqTypes.h"

#include <QString>

class FillToolSettings
{
public:
    virtual void SetFillColor(COLORREF colour) = 0;
    virtual void SetFillKind(int kind) = 0;
    virtual void SetColorName(const QString &name) = 0;
    virtual void SetColorNo(const QString &number) = 0;
    virtual void SetPantoneNo(const QString &number) = 0;
    // Clears the layer's selection state and refreshes, before a colour source arms the engine.
    virtual void ResetSelection() = 0;
    // The armed state and the armed flag 1.
    virtual void Arm() = 0;

protected:
    ~FillToolSettings() = default;
};
