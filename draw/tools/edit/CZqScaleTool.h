// The overall stretch tool: a right click takes the selection into a frame with eight handles;
// dragging a handle grows or shrinks the frame about its centre, and the release stretches the
// selection to it; typed factors (size mode 0) or sizes (mode 1) in the first two fields of the
// input bar are applied by a right click. A right click with nothing to apply lets the
// selection go. Shift toggles keeping the frame's aspect.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

#include <QSet>

class CZqScaleTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11201;
    static constexpr int kHandleCount = 8;

    CZqScaleTool();
    ~CZqScaleTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // Grabs the first handle whose square holds the point; 0 when none does.
    int GrabHandle(CZqPoint point);
    void HandleLButtonDown(unsigned, CZqPoint point) override { GrabHandle(point); }
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void ApplyStretch();
    void StretchAll(double sx, double sy);

    const CZqRect &SelectionFrame() const { return m_selFrame; }
    const CZqRect &DragFrame() const { return m_dragFrame; }
    const CZqRect &Handle(int i) const { return m_handles[i]; }
    const RefList &Elements() const { return m_elements; }
    int KeepsAspect() const { return m_bKeepAspect; }

private:
    void TakeSelection();
    void Release();
    // The frames from the element list's extent grown by the margin; false when it has none.
    bool FrameElements();
    void PlaceHandles();
    void SetViewScaling(int scaling);
    // The size mode of the input bar: 1 sizes, 0 factors (also without a bar).
    int SizeMode() const;
    bool TypedSizesDiffer();
    void ShowFrameInBar();
    void ShowInBar(const QString &first, const QString &second);
    // The frame's width or height without its margins, as the bar shows a size.
    QString SizeText(double size) const;
    void DragHandle(int handle, const CZqPoint &point);
    void KeepAspect(int handle);
    void ShowHandleCursor(const CZqPoint &point);
    void SetReference();
    bool AnyHandleDragged() const;
    void ClearHandleFlags();
    // A release's stretch waits for the next right click to become an undo step; until then
    // undo and redo are blocked. A view closed meanwhile stores it.
    void HoldStretch();
    void EndHeldStretch();

    void StretchElement(const QOELEMENTINFO &info, const CZqPoint &centre, double sx, double sy);
    void StretchFills(const CZqPoint &centre, double sx, double sy);

    double m_dRefWidth = 0.0;
    double m_dRefHeight = 0.0;
    int m_bKeepAspect = 1;
    int m_bStretchHeld = 0;
    CZqRect m_selFrame;
    CZqRect m_dragFrame;
    CZqRect m_handles[kHandleCount];
    int m_nHandleDragged[kHandleCount] = {};
    RefList m_elements;
    // The elements one stretch has already reached (a piece's members are listed beside it).
    QSet<QPair<int, int>> m_stretched;
};
