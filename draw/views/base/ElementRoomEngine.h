// The element-room engine as the element-room view and the system delete reach it: its placing
// and show-all-frames flags, the selected placed picture, the stacking and picture commands on
// it and the press that picks or places. Its releases, moves and keys go through the tool
// object's slots and own handlers. The engine lives in the line tool library.
#pragma once

#include "kernel/CZqPoint.h"

class ElementRoomEngine
{
public:
    // 1: the next left click places the layer's pending picture.
    virtual void SetPlacing(int placing) = 0;
    virtual int IsPlacing() const = 0;
    // 1: every placed picture's frame is drawn until the next press.
    virtual void SetShowAllFrames(int show) = 0;
    // The selected picture's index (-1 at start; may be past the end after deletions) and
    // whether one is selected.
    virtual int SelectedIndex() const = 0;
    virtual int IsSelected() const = 0;
    // Nothing selected, the index -1.
    virtual void ForgetSelection() = 0;
    // The left press of the element room: moves, resizes, turns, picks or places.
    virtual void PressAt(unsigned flags, const CZqPoint &point) = 0;

    // The stacking of the selected picture and the picture commands on it.
    virtual void MoveToBack() = 0;
    virtual void MoveToFront() = 0;
    virtual void MoveBackward() = 0;
    virtual void MoveForward() = 0;
    virtual void ExtractOutline() = 0;
    virtual void ExtractSkeleton() = 0;
    virtual void RestorePicture() = 0;

protected:
    ~ElementRoomEngine() = default;
};
