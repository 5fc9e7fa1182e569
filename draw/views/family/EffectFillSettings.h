// What the effect-fill view and the colour plate hand the effect-fill engine: the view's copy
// of the current fill and the brush (mode, centre and edge colour). The engine lives in the
// line tool library; the view reaches it through this face.
#pragma once

#include "kernel/EffectBrush.h"
#include "kernel/ZqTypes.h"

class EffectFillSettings
{
public:
    virtual void SetFill(COLORREF colour, int kind) = 0;
    virtual void SetBrush(const EffectBrush &brush) = 0;
    // The region the engine edits (its handles shown), -1 while it edits none.
    virtual int EditedRegion() const = 0;
    // Shows the handles of the region at that index (a texture fill's conversion hands it over).
    virtual void EditRegion(int index) = 0;

protected:
    ~EffectFillSettings() = default;
};
