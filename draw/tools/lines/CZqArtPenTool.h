// The art pen: the free pen hands it the mouse in quick-input option C and the input bar's
// slider position; its strokes come with that tool. Until then it keeps the class, its
// operation mode and the value a slider move would give the selected stroke, does nothing
// else and never takes the current operation mode.
#pragma once

#include "CZqToolObject.h"

class CZqArtPenTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return -1; }

    void OnLButtonDown(unsigned, CZqPoint) {}
    void OnRButtonDown(unsigned, CZqPoint) {}
    // The slider at position gives the selected stroke the value 50 - position.
    void OnInputSlider(int position) { m_nStrokeValue = 50 - position; }
    int GetStrokeValue() const { return m_nStrokeValue; }

private:
    int m_nStrokeValue = 0;
};
