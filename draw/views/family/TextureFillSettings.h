// What the texture-fill view and the panels hand the texture-fill engine: the view's copy of
// the current fill, the picture and the five texture values of the work panel, the material
// record, fabric editing, and the stacking of the fill regions. The engine lives in the line
// tool library; the view reaches it through this face.
#pragma once

#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QByteArray>

class TextureFillSettings
{
public:
    virtual void SetFill(COLORREF colour, int kind) = 0;
    // The panel's picture (encoded bytes); a region takes its own copy.
    virtual void SetPicture(const QByteArray &picture) = 0;
    // The panel's slider positions on the selected region: transparency and scale in tenths,
    // rotation in degrees, the offsets in layer units.
    virtual void SetTextureTransform(int transparency, int scale, int rotation, int offsetX, int offsetY) = 0;
    virtual void SetTextureMaterial(const StruMatInfo &material) = 0;
    virtual void SetFabricEditMode(bool on) = 0;
    // A material picked on the work panel or the strip: the layer's selection is cleared, the
    // next plain click lays the picture into the region under it, and a selected region is
    // dropped with the panel's controls.
    virtual void ArmPanel() = 0;
    // The region the panel's values act on; -1 for none.
    virtual int SelectedRegion() const = 0;
    // The region's place among the fill regions; one undo step when it moved.
    virtual void SendToBack(int region) = 0;
    virtual void BringToFront(int region) = 0;
    virtual void SendBackward(int region) = 0;
    virtual void BringForward(int region) = 0;

protected:
    ~TextureFillSettings() = default;
};
