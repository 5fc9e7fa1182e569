/*
 * Applies a line definition to the selected curves. A left click without dragging picks an
 * element; the right click gets the definition through LoadDefinition, then passes each curve
 * through TreatCurve, ApplyKind and ApplyDefinition, while texts are only flagged. The definition
 * stays in m_definition between right clicks, and the shared LinePropertySettings supply the kind
 * and receive the row last applied.
 */
#include "CZqLinePropertyTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "LinePropertySettings.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqText.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr double kClickTolerance = 1.0;
constexpr double kPickPixels = 9.0;
constexpr int kIntervalStyle = 2;
constexpr int kIntervalTransparency = 10;
constexpr double kIntervalSpacing = 1.0;
// The one style for which ApplyKind copies the definition's two pattern values to the element.
constexpr int kPatternStyle = 7;
// Line modes whose elements take the applied kind's bit.
constexpr int kKindModes = ZQ_LM_JB | ZQ_LM_INNER_LINE | ZQ_LM_INNER_CLOSED;

} // namespace

CZqLinePropertyTool::CZqLinePropertyTool()
{
    m_down.Clear();
    m_up.Clear();
}

int CZqLinePropertyTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqLinePropertyTool::ResetLineStates(CZqBase &element)
{
    // Static, so the property reset tool can clear the same states without a definition.
    for (const CZqBase::State state :
         {CZqBase::StNoOutPut, CZqBase::StMustOutPut, CZqBase::StNormal, CZqBase::StBroken,
          CZqBase::StNoPiece, CZqBase::StSymmetry, CZqBase::StAllCut, CZqBase::StAssi, CZqBase::StNoSymmetry,
          CZqBase::StMidCut, CZqBase::StCut, CZqBase::StJMX})
        element.SetState(state, 0);
}

void CZqLinePropertyTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    m_down = CZqPoint(point.x, point.y, point.z);
}

void CZqLinePropertyTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    m_up = CZqPoint(point.x, point.y, point.z);
    // Press and release within 1 unit count as a click: from (10, 10) to (10.5, 10) picks, to (14,
    // 10) does not and leaves the selection alone.
    if (m_pLayer && Is2PtEqual(m_down, m_up, kClickTolerance)) {
        // Emptied first, so the pick replaces the selection instead of adding to it.
        m_pLayer->GetLInfoApt().RemoveAll();
        m_pLayer->ClsModState();
        // Converting from pixels keeps the reach the same on screen at any zoom.
        m_pLayer->OnLSelect(m_up, PixelToLayerLength(kPickPixels));
    }
    Refresh();
}

void CZqLinePropertyTool::LoadDefinition()
{
    CQoViewHost &host = Host();
    if (!host.HasMainWindow())
        return;
    LinePropertySettings &settings = host.Settings<LinePropertySettings>();
    // Mode 0 asks the host for the definition. An empty answer leaves the earlier one in place,
    // and the right click then applies that again.
    if (settings.decorationMode == 0) {
        if (const std::optional<LineDefinition> definition = host.LineStylesDefinition())
            m_definition = definition;
        return;
    }
    // Decoration takes only colour and width from the cut row; style and transparency are fixed
    // and both pattern values are 0.
    m_definition = LineDefinition{
        settings.cutRow.colour, settings.cutRow.width, kIntervalStyle, kIntervalTransparency, 0, 0};
    settings.interval = kIntervalSpacing;
}

int CZqLinePropertyTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    SetOpMode(kOpMode);
    LoadDefinition();
    if (m_pLayer && m_definition && m_pDragInfo && m_pDragInfo->GetSize() > 0) {
        // Works on a copy, so the loop does not depend on the live selection staying unchanged
        // while elements are edited.
        const RefList selection = *m_pDragInfo;
        for (const QOELEMENTINFO &info : selection) {
            if (info.kind == ZQ_KIND_CURVE) {
                if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
                    TreatCurve(*curve);
            } else if (info.kind == ZQ_KIND_TEXT) {
                // A text takes neither colour nor width from the definition, only the user-set
                // flag.
                if (CZqText *text = GetText(info.id, info.kind, info.sub))
                    text->SetLineSetInfo(1);
            }
        }
        if (m_pView && m_pView->GetViewDocument())
            m_pView->GetViewDocument()->SetModifiedFlag(true);
        CommitEdit();
        m_pLayer->OnClsState(0);
        SetOpMode(-1);
        Refresh();
    }
    // The base handler runs whether or not anything was changed, and its result is the one
    // returned.
    return CZqToolObject::OnRButtonDown(flags, point);
}

void CZqLinePropertyTool::TreatCurve(CZqCurve &curve)
{
    // A symmetric curve keeps its states, and the 1 passed on makes ApplyDefinition add the kind's
    // bit whatever its mode.
    const int symmetric = curve.GetSymmetryState() ? 1 : 0;
    if (!symmetric)
        ResetLineStates(curve);
    ApplyKind(curve, symmetric);
    curve.SetLineSetInfo(1);
}

void CZqLinePropertyTool::ApplyKind(CZqBase &element, int value)
{
    LinePropertySettings &settings = Host().Settings<LinePropertySettings>();
    // Needs a loaded definition; OnRButtonDown checks for one before it treats any curve.
    const LineDefinition &definition = *m_definition;
    const LinePropertySettings::Row row{definition.colour, definition.width, definition.style};
    // A kind other than Solid or Cut applies no pen, though TreatCurve still flags the curve as
    // user-set.
    if (settings.kind == LinePropertySettings::Solid) {
        settings.solidRow = row;
        if (definition.style == kPatternStyle) {
            // Set before ApplyDefinition, whose SetDaoAlpha call stores the element's pattern
            // values with the pen.
            element.SetDaoBreakA(definition.pattern1);
            element.SetDaoBreakB(definition.pattern2);
        }
        ApplyDefinition(element, ZQ_LM_PLAIN, value);
    } else if (settings.kind == LinePropertySettings::Cut) {
        // LoadDefinition reads this row in decoration mode, so the colour and width applied here
        // carry over to it.
        settings.cutRow = row;
        element.SetCutState(1);
        ApplyDefinition(element, ZQ_LM_CUT, value);
    }
}

void CZqLinePropertyTool::ApplyDefinition(CZqBase &element, int bit, int value) const
{
    const LineDefinition &definition = *m_definition;
    element.SetColor(definition.colour);
    element.SetPenWidth(definition.width);
    element.SetPenStyle(definition.style);
    element.SetLineSetInfo(1);
    // Stores the transparency with the pen record of the definition and the element's
    // pattern values.
    element.SetDaoAlpha(definition.transparency);
    // The bit is added to the existing mode, not put in its place: a cut on an inner line gives
    // ZQ_LM_INNER_LINE | ZQ_LM_CUT. A curve with none of the kKindModes bits keeps its mode unless
    // value is 1.
    const int mode = element.GetLineMode();
    if ((mode & kKindModes) || value == 1)
        element.SetLineMode(mode | bit, 1);
}

ToolEntry CZqLinePropertyTool::PressEntry()
{
    // Both cells run this tool; their steps value separates line modification from the interval
    // decoration.
    return {.row = {8, "CZqLinePropertyView", "线修改", ToolRow::PenFailed},
            .currentCommand = 17,
            .cells = {{.entry = 4,
                       .row = 4,
                       .column = 0,
                       .textId = 61892,
                       .label = "线修改",
                       .pictures = {718, 719, 720, 717, 721},
                       .inputBar = 13,
                       .steps = PaletteEntry::LineModify,
                       .commands = {33084, 33140}},
                      {.entry = -1,
                       .label = "间隔装饰线",
                       .inputBar = 25,
                       .steps = PaletteEntry::IntervalDecoration,
                       .commands = {32944, 32957}}},
            .paneCommands = {{.command = 33008, .inputSetup = 13}}};
}
