// The free pen, the drawing program's main drawing tool (tool index 0): a tool view of the view
// table holding nineteen tool objects and handing each mouse event, key and overlay paint to
// them in the row's order; each member acts only in its own gesture. The view adds the
// quick-input start index, the picture keys C, D and Q, the keys H and J, the line tool's menu
// commands and the pen hand-over.
#pragma once

#include "CQoTableToolView.h"
#include "CZqArtPenTool.h"
#include "CZqEntityMoveTool.h"
#include "CZqPenAdjustTool.h"
#include "CZqPenAngleTransferTool.h"
#include "CZqPenChamferTool.h"
#include "CZqPenConstructTool.h"
#include "CZqPenCornerRoundTool.h"
#include "CZqPenEllipseTool.h"
#include "CZqPenLineTool.h"
#include "ToolEntry.h"
#include "ToolViewTable.h"

class ViewRegistry;

class CZqFreePenView : public CQoTableToolView
{
    Q_OBJECT

public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr const char *ClassName = "CZqFreePenView";

    // viewClass: the free pen's row of the view table.
    CZqFreePenView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);
    ~CZqFreePenView() override;

    // Registers the class with its factory (over a document that is a CQoViewDocument, from the
    // table's row) and the line tool's menu 611.
    static void Register(ViewRegistry &registry, const ToolViewTable &table);

    void OnInitialUpdate() override;
    void DrawToolOverlay(QPainter *painter) override;
    bool PreTranslateMessage(WindowMessage *message) override;
    // An open node edit (mode 11097) is thrown away.
    void CancelOpenEdit() override;
    // The art pen takes the bar's slider.
    void OnInputSlider(int position, bool gestureEnd) override;

    // Commands 33052 "任意点", 33053 "单圆规", 33054 "垂  线" of the line tool's menu.
    void OnCommand(int command);
    void OnAnyPoint();
    void OnSingleCompass();
    void OnPerpendicular();

    void SetCurrentPen(ST_PEN_INFO pen);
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
    CZqPenLineTool &LineTool() const;
    CZqEntityMoveTool &EntityMoveTool() const;
    CZqArtPenTool &ArtPenTool() const;
    CZqPenAdjustTool &AdjustTool() const;
    CZqPenEllipseTool &EllipseTool() const;
    CZqPenCornerRoundTool &CornerRoundingTool() const;
    CZqPenAngleTransferTool &AngleTransferTool() const;
    CZqPenConstructTool &ConstructTool() const;
    CZqPenChamferTool &ChamferTool() const;
    // The quick-input option of the input bar's radio group: 0 A, 1 B, 2 C (the art pen).
    static int QuickInputOption(const CQoViewHost &host);

protected:
    // The pen's members while the main window's quick-input option is A or B, the art pen
    // while it is C, none without a main window; the line tool's release also waits for the
    // click that finished a construction to end.
    bool GateOpen(const QString &role, ToolMessage message) const override;
    bool OverlayGateOpen(const QString &role) const override;
    void OnViewStepsAhead(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;
    void OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key) override;

    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    enum class InputMode
    {
        None,
        Pen,
        ArtPen,
    };

    InputMode CurrentInputMode(int &option) const;
    void OwnKey(unsigned key);
    void Trace(const char *entry);

    int m_nInputStartCurve = -1;
    InputMode m_inputMode = InputMode::None;
    int m_nOption = 0;
    // The construction tool was current when the press began.
    bool m_bPressWhileConstructing = false;
    // The last left press finished the construction in progress: its release starts no line.
    bool m_bConstructionFinished = false;
    quint64 m_nEditsBefore = 0;
    int m_nStepsBefore = 0;
};
