// The zoom and scroll engine every tool view carries. This holds its slots and the zoom the
// view asked for last; the mapping changes come with the navigation tools.
#pragma once

#include "CZqToolObject.h"

class CZqViewRectTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return 11157; }

    void SetPageFrameShown(int shown) { m_bPageFrameShown = shown; }
    int GetPageFrameShown() const { return m_bPageFrameShown; }
    // Zooms about pt by the factors (1.0 shows layer units at their mapped size).
    void ZoomAtPoint(const CZqPoint &pt, double factorX, double factorY);
    // Fits the whole drawing into the view.
    void ZoomToFit();
    void CenterOnPoint(const CZqPoint &pt);
    void OnMouseWheel(unsigned flags, short delta, const CZqPoint &pt);

    double GetZoomFactorX() const { return m_dZoomX; }
    double GetZoomFactorY() const { return m_dZoomY; }
    int IsFitted() const { return m_bFitted; }

private:
    int m_bPageFrameShown = 0;
    double m_dZoomX = 1.0;
    double m_dZoomY = 1.0;
    int m_bFitted = 0;
};
