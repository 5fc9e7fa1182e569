// What the effect-fill view and the colour plate hand the effect-fill engine: the view's copy
// of the current fill and the brush (mode, centre and edge colour). The engine lives in the
// line tool library; the view reaches it through this face.
#pragma once

#include "kernel/ZqTypes.h"

// The brush of an effect fill: 0 linear, 1 radial, 2 diamond, 3 sand-blast.
struct EffectBrush
{
    int mode = 0;
    COLORREF centre = 0;
    COLORREF edge = 0;
};

class EffectFillSettings
{
public:
    virtual void SetFill(COLORREF colour, int kind) = 0;
    virtual void SetBrush(const EffectBrush &brush) = 0;
    // The region the engine edits (its handles shown), -1 while it edits none.
    virtual int EditedRegion() const = 0;

protected:
    ~EffectFillSettings() = default;
};
