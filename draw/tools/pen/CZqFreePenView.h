// The free pen, the drawing program's main drawing tool (tool index 0): a tool view holding
// nineteen tool objects and handing each mouse event, key and overlay paint to them in a fixed
// order; each member acts only in its own gesture. The view adds the quick-input start index,
// the picture keys C, D and Q, the keys H and J, the line tool's menu commands and the pen
// hand-over.
#pragma once

#include "CQoBaseView.h"
#include "CZqArtPenTool.h"
#include "CZqCrossPointTool.h"
#include "CZqCurveBreakTool.h"
#include "CZqEntityMoveTool.h"
#include "CZqPenAdjustTool.h"
#include "CZqPenAngleTransferTool.h"
#include "CZqPenChamferTool.h"
#include "CZqPenConstructTool.h"
#include "CZqPenCornerRoundTool.h"
#include "CZqPenCurveJoinTool.h"
#include "CZqPenEllipseTool.h"
#include "CZqPenFrameTool.h"
#include "CZqPenLineTool.h"
#include "CZqPenPreviewTool.h"
#include "CZqPenSegmentSplitTool.h"
#include "CZqPenStraightenTool.h"
#include "CZqPenStretchTool.h"
#include "CZqSelectTool.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class ViewRegistry;

class CZqFreePenView : public CQoBaseView
{
    Q_OBJECT

public:
    static constexpr const char *ClassName = "CZqFreePenView";

    explicit CZqFreePenView(CQoViewDocument *document, QWidget *parent = nullptr);
    ~CZqFreePenView() override;

    // Registers the class with its factory (over a document that is a CQoViewDocument) and
    // the line tool's menu 611.
    static void Register(ViewRegistry &registry);
    // The run-time classes of the view's tool objects, in construction order.
    static QStringList MemberClasses();

    QString GetViewClassName() const override { return QLatin1String(ClassName); }
    void OnInitialUpdate() override;
    void DrawToolOverlay(QPainter *painter) override;
    bool PreTranslateMessage(WindowMessage *message) override;
    // An open node edit (mode 11097) is thrown away.
    void CancelOpenEdit() override;
    // The art pen takes the bar's slider.
    void OnInputSlider(int position, bool gestureEnd) override
    {
        m_artPenTool.OnLightnessSlider(position, gestureEnd);
    }

    void OnLButtonDown(unsigned flags, QPoint point) override;
    void OnLButtonUp(unsigned flags, QPoint point) override;
    void OnMouseMove(unsigned flags, QPoint point) override;
    void OnRButtonDown(unsigned flags, QPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    // Commands 33052 "任意点", 33053 "单圆规", 33054 "垂  线" of the line tool's menu.
    void OnCommand(int command);
    void OnAnyPoint() { m_lineTool.OnMenuCommand(1); }
    void OnSingleCompass() { m_lineTool.OnMenuCommand(2); }
    void OnPerpendicular() { m_lineTool.OnMenuCommand(3); }

    void SetCurrentPen(ST_PEN_INFO pen) { m_lineTool.SetPen(pen); }
    // Key H flips the H flag of the selected elements and key J the display state of the
    // selected parts; they come with those kernel states.
    // Key H: flips the H flag of each selected curve, rectangle, circle, text and part.
    void ToggleSelectedFlag();
    // Key J: switches each selected part's display state between 1 and 3.
    void TogglePartDisplay();
    // Key C: the topmost placed picture under the quick-input curves becomes transparent inside
    // them, and the curves go; with no picture under them they turn red and stay. One undo step.
    void ClipPicture();
    // Key D: each closed outline of the quick-input curves cuts a new picture out of the
    // topmost picture under it; the sources and the curves go. One undo step.
    void CutOutPictures();
    // Key Q: the selected texture fills baked into the picture under the selected curve's first
    // point, as one undo step; the result also goes to the program's element picture folder.
    void ComposeFillPictures();
    // The file key Q writes its result to: the program folder's element picture folder.
    static QString ComposedPicturePath(const CQoViewHost &host);

    int GetInputStartCurve() const { return m_nInputStartCurve; }
    CZqPenLineTool &LineTool() { return m_lineTool; }
    CZqEntityMoveTool &EntityMoveTool() { return m_entityMoveTool; }
    CZqArtPenTool &ArtPenTool() { return m_artPenTool; }
    CZqPenAdjustTool &AdjustTool() { return m_adjustTool; }
    CZqPenEllipseTool &EllipseTool() { return m_ellipseTool; }
    CZqPenCornerRoundTool &CornerRoundingTool() { return m_cornerRoundingTool; }
    CZqPenAngleTransferTool &AngleTransferTool() { return m_angleTransferTool; }
    CZqPenConstructTool &ConstructTool() { return m_constructTool; }
    CZqPenChamferTool &ChamferTool() { return m_chamferTool; }
    // Tests: every member call the handlers make is appended ("line OnLButtonDown",
    // "ellipse slot 4", ...); null stops it.
    void SetDispatchTrace(QStringList *trace) { m_pDispatchTrace = trace; }
    // The quick-input option of the input bar's radio group: 0 A, 1 B, 2 C (the art pen).
    static int QuickInputOption(const CQoViewHost &host);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool HasMainWindow() const;
    CZqPoint LayerPoint(QPoint device, bool snap);
    void Trace(const char *entry);
    // One call of the view on a member for a mouse message, with its dispatch-trace entry;
    // each handler hands a message to its members through one list of them, in its order.
    using MemberCall = std::pair<const char *, std::function<void(unsigned, const CZqPoint &)>>;
    void Dispatch(std::initializer_list<MemberCall> calls, unsigned flags, const CZqPoint &point);

    int m_nInputStartCurve = -1;
    // The last left press finished the construction in progress: its release starts no line.
    bool m_bConstructionFinished = false;
    CZqPenLineTool m_lineTool;
    CZqSelectTool m_selectTool;
    CZqPenEllipseTool m_ellipseTool;
    CZqPenConstructTool m_constructTool;
    CZqPenChamferTool m_chamferTool;
    CZqPenCurveJoinTool m_curveJoinTool;
    CZqPenAngleTransferTool m_angleTransferTool;
    CZqCrossPointTool m_crossPointTool;
    CZqPenPreviewTool m_previewTool;
    CZqPenStretchTool m_stretchTool;
    CZqPenStraightenTool m_straightenTool;
    CZqPenSegmentSplitTool m_segmentSplitTool;
    CZqPenCornerRoundTool m_cornerRoundingTool;
    CZqToolObject m_plainTool;
    CZqCurveBreakTool m_curveBreakTool;
    CZqPenFrameTool m_frameTool;
    CZqEntityMoveTool m_entityMoveTool;
    CZqPenAdjustTool m_adjustTool;
    CZqArtPenTool m_artPenTool;
    QStringList *m_pDispatchTrace = nullptr;
};
