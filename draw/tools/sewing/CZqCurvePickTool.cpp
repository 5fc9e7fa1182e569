/*
 * Hands a button release to the layer's selection, then resets the mode.
 */
#include "CZqCurvePickTool.h"

#include "kernel/CZqLayer.h"

void CZqCurvePickTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    if (m_pLayer)
        m_pLayer->OnLSelect(CZqPoint(point), PixelToLayerLength(6.0));
    ResetOpMode();
}
