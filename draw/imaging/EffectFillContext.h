// What the effect-fill dialog reaches of the drawing program: the fill region that the engine
// of the active effect-fill view has selected, the one undo step of a brush change, the colours
// last chosen in any effect-fill dialog of the run and the main window's frame that the dialog
// is placed against, clear of the tool palette. The main frame hands its own; tests hand theirs.
#pragma once

#include "kernel/EffectBrush.h"

#include <QRect>

struct FillColorRegion;

class EffectFillContext
{
public:
    virtual ~EffectFillContext() = default;

    // The region selected in the active tool view when that view is the effect-fill view itself
    // (not one derived from it), has a layer and its engine's index lies inside the regions;
    // null otherwise.
    virtual FillColorRegion *SelectedEffectRegion() = 0;
    // After a write into that region: re-renders and redraws the view, marks the drawing
    // modified and stores one undo step.
    virtual void CommitBrushEdit() = 0;
    // The centre and edge colours last chosen (StartColours at program start, not saved); its
    // mode is not used.
    virtual EffectBrush &LastColours() = 0;
    // The colours before any choice: an orange centre and an azure edge, which stand out from a
    // black, a white and a grey canvas alike.
    static constexpr EffectBrush StartColours{0, 0x0060FF, 0xFF8000};
    // The main window's frame on the screen; empty without one.
    virtual QRect MainWindowFrame() const = 0;
    // The shown tool palette's frame on the screen, which the dialog keeps clear of; empty
    // without one.
    virtual QRect PaletteFrame() const { return {}; }
};
