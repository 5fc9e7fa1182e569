// The element room: places the layer's pending library picture at a click, picks, moves,
// resizes and turns the placed pictures through a frame with nine handles, deletes and
// restacks the selected one, traces its outline or skeleton into curves and makes its
// transparent pixels opaque again. Each edit is one undo step.
#pragma once

#include "ElementRoomGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ElementRoomEngine.h"
#include "ToolCallTrace.h"
#include "ToolMessage.h"

#include <QImage>
#include <QRectF>

struct DaoElementRegion;

class CZqElementRoomTool : public CZqToolObject, public ToolMouseHandlers, public ElementRoomEngine
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    // The working widths of the traced pictures.
    static constexpr int kOutlineWidth = 500;
    static constexpr int kSkeletonWidth = 200;
    static constexpr int kThinningIterations = 8;

    CZqElementRoomTool() = default;
    explicit CZqElementRoomTool(ToolCallTrace *) {}

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void SetPlacing(int placing) override { m_bPlacing = placing != 0; }
    int IsPlacing() const override { return m_bPlacing ? 1 : 0; }
    void SetShowAllFrames(int show) override { m_bShowAllFrames = show != 0; }
    int SelectedIndex() const override { return m_nSelected; }
    int IsSelected() const override { return m_bSelected ? 1 : 0; }
    void ForgetSelection() override;
    void PressAt(unsigned flags, const CZqPoint &point) override;

    void MoveToBack() override;
    void MoveToFront() override;
    void MoveBackward() override;
    void MoveForward() override;
    void ExtractOutline() override;
    void ExtractSkeleton() override;
    void RestorePicture() override;

    // The gesture's state, for the overlay and the tests.
    const QRectF &CurrentRect() const { return m_current; }
    double CurrentAngle() const { return m_dAngle; }
    double AngleDelta() const { return m_dDelta; }
    ElementRoom::Handle ActiveHandle() const { return m_handle; }
    bool IsMoving() const { return m_bMoving; }
    const QRectF &MovedRect() const { return m_moved; }
    const QRectF &ResizeRect() const { return m_resize; }

private:
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override { PressAt(flags, point); }

    bool HasValidSelection() const;
    DaoElementRegion *SelectedElement() const;
    void Select(int index);
    void ReadBack();
    void PlacePending(const CZqPoint &point);
    void Restack(int (CZqLayer::*move)(int, int));
    // The selected picture traced at a working width: Canny edges or the thinned skeleton.
    void Trace(int workingWidth, bool skeleton);
    void UpdateHoverCursor(const QPointF &point);
    void Redraw();

    bool m_bPlacing = true;
    bool m_bShowAllFrames = false;
    bool m_bSelected = false;
    int m_nSelected = -1;
    QRectF m_current;
    double m_dAngle = 0.0;
    double m_dStartAngle = 0.0;
    double m_dDelta = 0.0;
    ElementRoom::Handle m_handle = ElementRoom::NoHandle;
    bool m_bMoving = false;
    QPointF m_dragStart;
    QRectF m_moved;
    QPointF m_turnStart;
    QRectF m_resize;
};
