// The base of every tool view: shows the document's kernel layer, renders it and the tool
// overlay into two screen-sized buffers under the render lock and presents them from a
// render thread of its own; converts and snaps mouse points; carries the view's keys, ten
// selection groups, undo and redo, and the ribbon's zoom commands; hosts the built-in tool
// objects. Tool views derive from it and hold their tool objects as members.
#pragma once

#include "CQoViewDocument.h"
#include "CZqAidLineTool.h"
#include "CZqRegionFinder.h"
#include "CZqViewRectTool.h"
#include "CleanBufferContent.h"
#include "ElementsPicture.h"
#include "OpMode.h"
#include "RenderSync.h"

#include "kernel/CZqArcCircle.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqRect.h"
#include "kernel/ZqLineReach.h"
#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"
#include "platform/WindowMessages.h"

#include <QBasicTimer>
#include <QCursor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class CQoNavigatorWindow;
class CQoViewHost;
class CQoRenderThread;
class CZqLayer;

class CQoBaseView : public QWidget, public ToolViewActions
{
    Q_OBJECT
    friend class EditScope;

public:
    static constexpr int kSnapRadius = 5;
    static constexpr int kSelectionGroups = 10;

    // A view is made for a document, which carries the host the view reaches the program through.
    explicit CQoBaseView(CQoViewDocument *document, QWidget *parent = nullptr);
    ~CQoBaseView() override;

    CQoViewDocument *GetViewDocument() const { return m_pDocument; }
    // The program around the view: its document's host.
    CQoViewHost &Host() const;
    OpModeState &OpMode() const;
    CZqLayer *GetLayer() const { return m_pLayer; }

    // The document's tool switch calls it once after creating the view (takes the layer,
    // starts the render thread, attaches the built-in tool objects).
    virtual void OnInitialUpdate();
    // Every paint request: forces a render of the layer.
    virtual void OnDraw();
    virtual QString GetViewClassName() const { return QStringLiteral("CQoBaseView"); }
    // Draws the tool's rubber band and marks into the composed buffer (layer units); the
    // base draws the snap point and the near point. A null painter draws nothing.
    virtual void DrawToolOverlay(QPainter *painter);

    // Null: no cursor of the view's own.
    void SetViewCursor(const QCursor *cursor);
    bool OnSetCursor();
    CZqPoint GetSnapPoint() const { return m_SnapPoint; }
    CZqPoint GetNearPoint() const { return m_NearPoint; }
    CZqPoint GetCursorPoint() const { return m_ptCursor; }

    // Rendering.
    bool StartRenderThread();
    void RefreshView() override;
    // True when it drew the layer afresh.
    bool RenderBackBuffer();
    // Render thread: draws the page frame, composes the presented picture and asks for a
    // repaint of what changed.
    void BlitBackBuffer();
    bool HasViewChanged();
    // The client rectangle grown by 50 pixels on every side, in layer units.
    ZQRECT GetDrawRect() const;
    // The layer's extent, each corner rounded; all zeros when the layer is empty.
    QRect GetLayerBoundsRect();
    void CenterOnPoint(int x, int y);
    // Schedules OnDraw for the next turn of the event loop (repeated calls draw once; none when
    // a render since the last call drew the layer afresh and nothing changed after it).
    void InvalidateRect(bool erase = false);
    // Copies of the buffers for checks and pictures, taken under the render lock.
    QImage CleanBuffer() const;
    QImage ComposedBuffer() const;
    QImage PresentedImage() const;
    bool IsDirty() const { return m_bDirty.load() != 0; }
    // An edit that changes the layer's picture only within a box its editor knows: between the
    // two calls only the layer changes, and what it draws differs only within changed (layer
    // units). The next render then draws those pixels alone afresh, when the clean buffer held
    // the layer as it was at the first call (or as a local edit before left it). An edit that
    // changed only fills (their colours or gradients), no element, says so: while the edits
    // since the last render all did, those pixels take the fills afresh under a picture of the
    // elements over them.
    enum class LocalEditScope
    {
        Drawing,
        FillsOnly
    };
    void BeginLocalEdit();
    void EndLocalEdit(const QRectF &changed, LocalEditScope scope = LocalEditScope::Drawing);
    // Ends a local edit that changed curves alone: along their lines, the boxes of their
    // segments before and after with their reach (CZqCurve::AddSegmentLines), the next render
    // draws only there; none, or boxes covering as much as the view, draw the whole view.
    void EndLocalEditAlong(const std::optional<ZqLineBoxes> &curveLines);
    // More line boxes than this draw the whole view.
    static constexpr size_t kMostLineBoxes = 16384;
    // Strips drawn into the picture of the elements that fill edits keep.
    int ElementsPictureStrips() const { return m_elementsPicture.DrawnStrips(); }
    // A drag of the view under way: its renders scroll what is drawn even where lines reach
    // the buffer's edge (they may come out a pixel apart there); its end draws the layer afresh
    // when a scroll did so.
    void BeginPanDrag() { m_bPanDrag = true; }
    void EndPanDrag();
    // Renders that drew the whole layer (a pan by whole pixels scrolls what is drawn instead).
    int FullDrawCount() const { return m_nFullDraws; }
    // Render thread: waits for the view's wake-up, at most timeoutMs.
    void WaitForRender(int timeoutMs) { m_wake.wait(timeoutMs); }
    bool IsRenderThreadRunning() const;

    // Mapping (on the document).
    QSize GetWindowExt() const;
    QSize GetViewportExt() const;
    QPoint GetWindowOrg() const;
    QPoint GetViewportOrg() const;
    void SetViewportOrg(int x, int y);
    void SetWindowOrg(int x, int y);
    void SetViewportExt(int cx, int cy);
    void SwapViewMapping();
    void DeviceToLayer(CZqPoint &pt) const;
    void LayerToDevice(CZqPoint &pt) const;
    void DeviceToLayerLength(double &length) const;
    void LayerToDeviceLength(double &length) const;
    void DeviceToLogical(QPoint &pt) const;

    // Snapping.
    int SnapPoint(CZqPoint *pt, int radius);
    int SnapToNearPoint(CZqPoint *pt, double radius, double length, const QString &text);
    int IsSnapEnabled() const { return m_bSnapEnabled; }
    // The near-point snapping switch (F2 toggles it); a tool turns it off while it drags nodes.
    void SetSnapEnabled(int on) { m_bSnapEnabled = on ? 1 : 0; }

    // Mouse handlers (flags are MK_*; the point is in pixels of the view); the view's mouse
    // events reach them, a tool view's own first.
    virtual void OnMouseMove(unsigned flags, QPoint point);
    virtual void OnLButtonDown(unsigned flags, QPoint point);
    virtual void OnLButtonUp(unsigned flags, QPoint point);
    virtual void OnRButtonDown(unsigned flags, QPoint point);
    virtual void OnMButtonDown(unsigned flags, QPoint point);
    bool OnMouseWheel(unsigned flags, short delta, QPoint point);
    void OnTimer(int timerId);
    // Long-press panning of the free pen on or off; off also stops a running press timer.
    void SetLongPressEnabled(int enabled);

    // Keys and commands.
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    virtual bool PreTranslateMessage(WindowMessage *message);
    void StoreSelectionGroup(int n);
    void RecallSelectionGroup(int n);
    const ZqList<QOELEMENTINFO> &GetSelectionGroup(int n) const { return m_SelGroups[n]; }
    void OnEditUndo();
    void OnEditRedo();
    void EditUndo() { OnEditUndo(); }
    void EditRedo() { OnEditRedo(); }
    void OnUpdateEditUndo(bool &enabled) const;
    void OnUpdateEditRedo(bool &enabled) const;
    // The zoom combo box's list, "800%" to "10%" and "Auto" at indexes 0 to 10.
    static QStringList ZoomBoxEntries();
    // The zoom as a percentage: device pixels per hundred layer units.
    int ZoomPercentage() const;
    // Puts the zoom into the frame's zoom box while this view is the active one.
    void ShowZoomInBox();
    void OnZoomCombo();
    void OnZoomOutStep();
    void OnZoomInStep();
    void ToggleActualSize();
    void OnZoomSlider();
    void OnZoomPane();
    // The frame's commands through the view's command map: undo 32881 and redo 32882 with
    // their updates, zoom steps 32872 and 32878, the zoom box 32875, slider 32771 and pane
    // 32772.
    bool OnViewCommand(int command) override;
    bool OnUpdateViewCommand(int command, bool &enabled) override;
    // Fits the whole drawing into the part of the view the frame leaves free and redraws.
    void ZoomToFit() override;
    // Fits again and redraws while the view still shows its last fit untouched (no zoom,
    // scroll or press since): after the view's size or what covers it changed.
    void KeepFit();

    // The tool input bar.
    void ReadInputFields();
    double GetInputValue(int index);
    QString GetInputText(int index);
    // The bar's stroke slider moved to position while this view is the active tool view;
    // gestureEnd is false while its thumb is dragged.
    virtual void OnInputSlider(int, bool) {}
    // The main frame switches a pane or a picture strip: a view throws away an edit it holds
    // open across messages (the free pen's node edit); nothing for others.
    virtual void CancelOpenEdit() {}
    // The tools' prompt hook: shows nothing and returns TRUE.
    virtual int ShowPrompt(int textId);
    // The undo step of a finished edit: stores the next snapshot; non-zero when it stored one.
    // A commit while the drawing is still, byte for byte, its current snapshot stores nothing,
    // so a gesture that changed nothing, or a second commit of the same gesture, adds no step. An edit
    // left without it is caught as the message's edit scope closes.
    int CommitEdit();

    // Keyboard operations.
    void SmoothCurves();
    void DeleteCurvesByPerimeter(double minimum, double maximum);
    void DeleteAllFillRegions();
    void RunRegionSearch();

    CZqViewRectTool &GetViewRectTool() { return m_ViewRectTool; }
    CZqAidLineTool &GetAidLineTool() { return m_AidLineTool; }
    // The seam-walk engine, made from the program's tool registry (class kZipSewToolClass);
    // null when the host has no registry or the registry no such tool.
    CZqToolObject *GetZipSewTool() const { return m_pZipSewTool.get(); }
    static constexpr const char *kZipSewToolClass = "CZqZipSewTool";

    // Program-wide switches: the navigator pane is shown; a snap mark is on screen.
    static int GetNavigatorShown();
    static void SetNavigatorShown(int shown);

    // Input values (the bar's fields converted to layer units) and their texts.
    double m_dInputLength = 0.0;
    QString m_strInput0;
    double m_dInputLength1 = 0.0, m_dInputLength2 = 0.0, m_dInputLength3 = 0.0;
    int m_nInputSlider = 0;
    int m_nInputCombo = 0;
    QString m_strInput1, m_strInput2, m_strInput3;

    // Scratch elements the tool objects fill; the rubber curve is also a snap target.
    CZqCurve m_RubberCurve{2, 0, 1.0, 0};
    CZqRect m_Rect{0, 1.0, 0};
    CZqRect m_MarkRect{0, 1.0, 0};
    CZqCircle m_Circle;
    CZqEllipse m_Ellipse;
    CZqArcCircle m_Arc;

    std::atomic<int> m_bDirty{0};
    std::atomic<int> m_bStopRender{0};
    std::atomic<int> m_bForceRedraw{0};
    int m_bPageFrame = 0;
    int m_bNavRedraw = 0;
    int m_bPressTimer = 1;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    // The fresh mouse point of a pixel position (z 0, kind 2, colour 255, width 2.0).
    static CZqPoint MakeClickPoint(QPoint point);
    // The key event being handled, so key handlers read Ctrl from it.
    Qt::KeyboardModifiers CurrentKeyModifiers() const { return m_keyModifiers; }
    // The virtual key, repeat count and flags of a key event; false for keys without one.
    bool KeyArguments(const QKeyEvent *event, unsigned &key, unsigned &repeat, unsigned &flags);

    CZqLayer *m_pLayer = nullptr;
    CZqPoint m_ptCursor;
    CZqPoint m_SnapPoint;
    CZqPoint m_NearPoint;
    CZqPoint m_LayerMin;
    CZqPoint m_LayerMax;

private:
    void OnDestroy();
    void SetupMarkRect();
    void ResetSnapPoints();
    // Shows a moved snap mark: at once outside a routed message; within one, at its end unless
    // a render in the message (a tool's drag image) already drew the marks where they ended.
    void RefreshSnapMark();
    // True when the last render drew the snap and near marks where they are now.
    bool SnapMarksDrawn() const;
    // Key D and SmoothCurves: thins every curve and drops points at 100000 or beyond.
    void ThinCurves();
    void ShowSmoothedMessage();
    bool HasActiveDocument() const { return m_pDocument && m_pLayer; }
    const CViewMapping &Mapping() const;
    CViewMapping &Mapping();
    void TraceSnapshot(const char *indexText, const char *pathText) const;
    void ReadSnapshot(int direction, const char *before[2], const char *after[2]);
    void ZoomAboutCentre(double factor);
    void CloseTextInputAndApplyZoomBox();
    void RenderNavigator(bool viewChanged);
    // The layer into the clean buffer's area afresh, or by scrolling what it holds by shift
    // and drawing only the strips that uncovers.
    void DrawCleanBuffer(const QRect &area, const QTransform &transform, const QColor &background);
    void ScrollCleanBuffer(const QRect &area, QPoint shift, const QTransform &transform,
                           const QColor &background);
    // The layer into strip of the clean buffer afresh, all else kept.
    void DrawCleanStrip(const QRect &strip, const QTransform &transform, const QColor &background);
    // The pixels of region afresh in one pass, each curve's line only where it comes near them;
    // leaves the composed buffer to be copied from the clean one.
    void DrawCleanRegion(const QRegion &region, const QTransform &transform, const QColor &background);
    void EndLocalEditPixels(const QRegion &pixels, LocalEditScope scope);
    // The layer rectangle whose drawing reaches into strip.
    ZQRECT StripReach(const QRect &strip) const;
    // The fills into strip of the clean buffer afresh, under the picture of the elements.
    void DrawCleanStripUnderElements(const QRect &strip, const QTransform &transform,
                                     const QColor &background);
    // Draws the tool overlay into the composed buffer; returns the pixels it may have changed.
    QRegion DrawOverlay(const QTransform &transform, const QColor &background);
    // Under the render lock: copies what changed since the last presentation from the
    // composed buffer into the presented picture, or swaps the two when all of it changed;
    // returns its bounds.
    QRect PresentDamage();
    // User-interface thread, after a render that left the layer as it was: presents the
    // change and asks for a repaint; false when the render thread has to (buffers missing, a
    // page frame to draw).
    bool PresentOverlayChange();
    void ScheduleDraw();

    CQoViewDocument *m_pDocument;
    std::optional<QCursor> m_viewCursor;
    ZqList<QOELEMENTINFO> m_SelGroups[kSelectionGroups];

    AutoResetEvent m_wake;
    std::unique_ptr<CQoRenderThread> m_pRenderThread;

    std::unique_ptr<CZqToolObject> m_pZipSewTool;
    CZqViewRectTool m_ViewRectTool;
    CZqAidLineTool m_AidLineTool;
    int m_bSnapEnabled = 1;
    int m_nSnapToggles = 0;
    int m_bNavBuffersReady = 0;
    CZqRegionFinder m_RegionFinder;

    // Under the render lock: composed (layer and overlay), clean (layer only), the picture
    // the window shows, and the navigator's composed and clean pictures.
    QImage m_imgBack, m_imgClean, m_imgPresented, m_imgNavBack, m_imgNavClean;
    int m_bBuffersReady = 0;
    // What the clean buffer holds; none before its first draw.
    std::optional<CleanBufferContent> m_cleanContent;
    // The layer's state when the local edit under way began; the state the local edits since
    // the clean buffer's last draw left, and the pixels they changed.
    std::optional<CViewFingerprint> m_localEditStart, m_localEditsState;
    QRegion m_localEditPixels;
    // Whether each of those local edits changed only fills; the elements over the pixels they
    // changed, kept while they do.
    bool m_bLocalEditsFillsOnly = false;
    ElementsPicture m_elementsPicture;
    int m_nFullDraws = 0;
    bool m_bPanDrag = false;
    CQoNavigatorWindow *m_pNavigatorWnd = nullptr;
    quint64 m_nNavChange = ~quint64(0);
    // What the render thread's blit needs, taken at each render: the drawn area (pixels), the
    // mapping and the page frame when it is shown.
    QRect m_blitArea;
    QTransform m_blitTransform;
    std::optional<CQoViewDocument::PageFrame> m_blitPageFrame;
    // Pixels where the composed buffer may differ from the clean one (the last overlay and
    // page frame), and where the presented picture may differ from the composed one.
    QRegion m_overlayDamage, m_blitDamage;
    // The presented picture took the composed buffer whole (the two were swapped), so the
    // composed buffer holds a stale picture until the next render.
    bool m_bComposedHandedOver = false;

    quint8 m_bPressed = 0;
    int m_nPressTicks = 0;
    QPoint m_ptPress;
    QBasicTimer m_pressTimer;
    bool m_bDrawScheduled = false;
    // Routed messages being handled, whether a snap during the message being handled may have
    // moved the marks, and the snap and near marks as the last render drew them.
    int m_nMessageDepth = 0;
    bool m_bSnapMarkPending = false;
    CZqPoint m_drawnSnapPoint{ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0};
    CZqPoint m_drawnNearPoint{ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0};
    // Draw requests (invalidation, show, resize) made, and the count when a render last drew
    // the layer afresh.
    quint64 m_nDrawRequests = 0, m_nDrawnRequests = 0;
    Qt::KeyboardModifiers m_keyModifiers;
    // The edit scopes open on the view (messages routed inside others nest), and the undo
    // steps stored since the outermost one opened.
    int m_nEditScopes = 0;
    int m_nScopeSteps = 0;
};
