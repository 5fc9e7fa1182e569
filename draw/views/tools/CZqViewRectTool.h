// The zoom and scroll engine every tool view carries: zooms the document's mapping about a
// point, fits the whole drawing and centres on a point. The keys, the wheel, the scroll steps
// and the zoom window come with the navigation tools.
#pragma once

#include "CZqToolObject.h"

#include <QSize>

class CZqViewRectTool : public CZqToolObject
{
public:
    // Half the border, in pixels, kept free around a fitted drawing.
    static constexpr double kMargin = 50.0;

    int GetOpMode() const override { return 11157; }

    void SetPageFrameShown(int shown) { m_bPageFrameShown = shown; }
    int GetPageFrameShown() const { return m_bPageFrameShown; }
    // Zooms about pt: mode 0 sets the scale to the smaller factor, any other mode multiplies
    // the scale by it; pt stays under the same pixel. The scale stays within 0.01 (1.0 while
    // the page frame is shown) and 100.
    void ZoomAtPoint(double factorX, double factorY, const CZqPoint &pt, int mode);
    // Fits the whole drawing into the view; an empty or one-point drawing, or a client area of
    // at most 100 pixels either way, leaves the mapping as it is.
    void ZoomToFit();
    void CenterOnPoint(const CZqPoint &pt);
    void OnMouseWheel(unsigned flags, short delta, const CZqPoint &pt);

    // The factors of the last zoom and whether a fit came after it.
    double GetZoomFactorX() const { return m_dZoomX; }
    double GetZoomFactorY() const { return m_dZoomY; }
    int IsFitted() const { return m_bFitted; }

private:
    // The scale step of a fit to lo-hi; false when no sound scale follows.
    bool FitScale(const CZqPoint &lo, const CZqPoint &hi);
    // Width and height of the client area in layer units.
    QSizeF ClientLayerSize() const;

    int m_bPageFrameShown = 0;
    QSize m_workWindowExt, m_workViewportExt, m_prevWindowExt, m_prevViewportExt;
    double m_dZoomX = 1.0;
    double m_dZoomY = 1.0;
    int m_bFitted = 0;
};
