// The art pen: the free pen hands it the mouse in quick-input option C and the input bar's
// slider position; its strokes come with that tool. Until then it keeps the class, its
// operation mode and the calls made to it, does nothing and never takes the current operation
// mode.
#pragma once

#include "CZqToolObject.h"

class CZqArtPenTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return -1; }

    void OnLButtonDown(unsigned, CZqPoint) {}
    void OnRButtonDown(unsigned, CZqPoint) {}
    void SetSliderPosition(int position) { m_nSliderPosition = position; }
    int GetSliderPosition() const { return m_nSliderPosition; }

private:
    int m_nSliderPosition = 0;
};
