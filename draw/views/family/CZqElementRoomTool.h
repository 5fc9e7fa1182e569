// The element-room engine, as far as its view reaches it: the selected placed picture, the
// flag that makes the next left click place the library element a resource panel stored, the
// stacking of the layer's placed pictures and the picture commands on the selected one.
#pragma once

#include "CZqSeamTool.h"

class CZqLayer;

class CZqElementRoomTool : public CZqSeamTool
{
public:
    explicit CZqElementRoomTool(ToolCallTrace *trace)
        : CZqSeamTool(QStringLiteral("CZqElementRoomTool"), -1, trace)
    {
    }

    // The selected picture among the layer's placed pictures, moved to the back, to the front
    // or one place back or forward; nothing is redrawn.
    void MoveToBack();
    void MoveToFront();
    void MoveBackward();
    void MoveForward();
    // The picture commands on the selected picture.
    void GetBitmapOutline();
    void GetBitmapSkeleton();
    void RestoreImage();

    // Index of the selected placed picture, -1 for none.
    int m_nSelectedElement = -1;
    // Set: the next left click places the library element; the engine clears it when it places.
    int m_bPlaceOnNextClick = 0;

private:
    // The layer's stacking list of placed pictures.
    static constexpr int kPictures = 0;
    void Restack(const QString &call, int (CZqLayer::*move)(int, int));
};
