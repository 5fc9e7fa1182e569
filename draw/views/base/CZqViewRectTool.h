// The zoom and scroll engine every tool view carries: zooms the document's mapping about a
// point or to a rectangle, fits the whole drawing, centres on a point, scrolls by steps on the
// arrow keys and the wheel, and draws the zoom window of the zoom tools.
#pragma once

#include "CZqToolObject.h"

#include "kernel/CZqRect.h"

#include <QRect>
#include <QSize>

#include <optional>

class CZqViewRectTool : public CZqToolObject
{
public:
    // Half the border, in pixels, kept free around a fitted drawing.
    static constexpr double kMargin = 50.0;

    int Attach(CQoBaseView *view) override;
    // The zoom window, while this tool is current.
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return 11157; }
    // Arrows scroll 30 pixels, B swaps back to the previous mapping, V fits; every key
    // refreshes.
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void SetPageFrameShown(int shown) { m_bPageFrameShown = shown; }
    int GetPageFrameShown() const { return m_bPageFrameShown; }
    // Zooms about pt: mode 0 sets the scale to the smaller factor, any other mode multiplies
    // the scale by it; pt stays under the same pixel. The scale stays within 0.01 (1.0 while
    // the page frame is shown) and 100.
    void ZoomAtPoint(double factorX, double factorY, const CZqPoint &pt, int mode);
    // Fits the whole drawing into the part of the view the frame's floating windows leave free
    // (the host's covered area); an empty or one-point drawing, or a free area of at most 100
    // pixels either way, leaves the mapping as it is.
    void ZoomToFit();
    // A drawing with nothing in it yet starts with its origin at the top left of the part of
    // the view the frame's floating windows leave free, at the scale it has; held over size
    // changes as a fit is. A drawing that holds something is left as it is.
    void StartClearOfCover();
    // Fits (or starts) again while the mapping is still the one the last fit or start left (or
    // a fit found no room yet): after the view's size or the covered area changed. True when it
    // did.
    bool KeepFit();
    // A press on the drawing: later size changes keep the mapping as it is.
    void EndKeptFit() { m_keptFit.reset(); }
    // The part of a view of that size to fit a drawing of that size into, beside the covered
    // rectangle: the whole view when nothing covers it, else the free strip (left, right, above
    // or below the covered part) that shows the drawing largest.
    static QRect FreeFitArea(QSize view, const QRect &covered, QSizeF drawing);
    void CenterOnPoint(const CZqPoint &pt);
    // Ctrl scrolls up and down, Shift left and right, else zooms in or out about pt.
    void OnMouseWheel(unsigned flags, short delta, const CZqPoint &pt);
    // Moves the viewport origin by amount pixels: direction 1 left, 2 right, 3 up, 4 down.
    void ScrollBy(int amount, int direction);
    void ZoomInAt(const CZqPoint &pt) { ZoomAtPoint(1.2, 1.2, pt, 1); }
    void ZoomOutAt(const CZqPoint &pt) { ZoomAtPoint(0.8, 0.8, pt, 1); }
    // 1 when it zoomed to the rectangle of the two corners, else 0.
    int ZoomToRect(const CZqPoint &a, const CZqPoint &b);
    // Puts the window origin so the drawing at this scale is centred, or pt is.
    void CenterAt(int x, int y);
    // The zoom window: a click zooms by the zoom direction, a window of more than one unit
    // each way (dragged in any direction) zooms to it.
    void StartRect(unsigned flags, const CZqPoint &pt);
    void DragRect(unsigned flags, const CZqPoint &pt);
    void FinishRect(unsigned flags, const CZqPoint &pt);
    void SwapPreviousView();
    const CZqRect &GetRubberRect() const { return m_Rect; }

    // 1 in the zoom-in tool, 0 in the zoom-out tool.
    int m_nZoomDirection = 0;

    // The factors of the last zoom and whether a fit came after it.
    double GetZoomFactorX() const { return m_dZoomX; }
    double GetZoomFactorY() const { return m_dZoomY; }
    int IsFitted() const { return m_bFitted; }
    // How often this tool placed the material tip windows: once per zoom, fit, key or wheel
    // turn, however many of them one handler runs.
    int TipPlacementCount() const { return m_nTipPlacements; }

private:
    // Holds back the tip placement of the zooms and fits a key or wheel handler runs; the
    // handler places the tips once when it releases the hold.
    class TipPlacement
    {
    public:
        explicit TipPlacement(CZqViewRectTool &tool);
        ~TipPlacement();
        TipPlacement(const TipPlacement &) = delete;
        TipPlacement &operator=(const TipPlacement &) = delete;
        void Release();

    private:
        CZqViewRectTool &m_tool;
        bool m_bHeld = true;
    };

    // Places the material tip windows unless a handler holds them back.
    void PlaceTips();
    // The scale step of a fit of lo-hi into the area (pixels); false when no sound scale follows.
    bool FitScale(const CZqPoint &lo, const CZqPoint &hi, QSize area);
    // Puts the window origin so pt lands on that device point (viewport origin 0).
    void PlaceAt(const CZqPoint &pt, QPointF device);
    struct FittedMapping
    {
        QSize windowExt, viewportExt;
        QPoint windowOrg, viewportOrg;
        bool operator==(const FittedMapping &) const = default;
    };
    FittedMapping CurrentMapping() const;
    // Width and height of the client area in layer units.
    QSizeF ClientLayerSize() const;
    void CenterOnMidpoint(const CZqPoint &lo, const CZqPoint &hi);

    int m_bPageFrameShown = 0;
    QSize m_workWindowExt, m_workViewportExt, m_prevWindowExt, m_prevViewportExt;
    double m_dZoomX = 1.0;
    double m_dZoomY = 1.0;
    int m_bFitted = 0;
    // The mapping the last fit left; a zoom, scroll or pan since then (the mapping changed) or
    // a press on the drawing ends the keeping.
    std::optional<FittedMapping> m_keptFit;
    // The kept mapping is a start's, not a fit's.
    bool m_bKeptStart = false;
    int m_nTipHold = 0;
    int m_nTipPlacements = 0;
    CZqRect m_Rect;
};
