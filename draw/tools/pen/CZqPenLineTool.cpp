/*
 * Builds one line in penCurve from its first point to its storing in the layer. A left release
 * starts it, moves put in a loose end point, and left presses either fix a point or open the
 * context menu on a nearby curve. The menu's choice comes back through OnMenuCommand, which adds
 * the point the press held back. The right button then stores either the compass line or the pen
 * line, and a pen line without a typed length goes on through WrapIntoRepeatFrames.
 */
#include "CZqPenLineTool.h"

#include "CLinePositionDlg.h"
#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "MenuPresenter.h"
#include "PenShared.h"

#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveFit.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/AfxTexts.h"

#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kPromptGeneral = 61456;
constexpr int kNoPerpendicular = 61474;
constexpr int kCompassTooSmall = 61475;
constexpr int VK_5 = 53;
constexpr int VK_6 = 54;
constexpr int VK_F5 = 116;
constexpr int VK_F11 = 122;

} // namespace

CZqPenLineTool::CZqPenLineTool() : measure(std::make_unique<CZqMeasure>())
{
    currentPen.style = 0;
    currentPen.width = 1.0;
    currentPen.color = CZqColor::s_colorBase;
    currentPen.breakA = 1;
    currentPen.breakB = 1;
    currentPen.alpha = 10;
}

void CZqPenLineTool::SetPen(ST_PEN_INFO pen)
{
    currentPen.style = pen.style;
    currentPen.width = pen.width;
    currentPen.color = pen.color;
    currentPen.word5 = pen.word5;
    currentPen.breakA = pen.breakA;
    currentPen.breakB = pen.breakB;
    currentPen.alpha = pen.alpha;
    penCurve.SetColor(currentPen.color);
    penCurve.SetPenWidth(currentPen.width);
    penCurve.SetPenStyle(currentPen.style);
    penCurve.SetCurrentPenInfo(pen);
}

void CZqPenLineTool::OnLButtonUp(unsigned, CZqPoint point)
{
    // A line starts only when no mode is on, so the release that follows each fixing press during
    // a line does nothing here.
    if (IsCurrent() || !IsNoOpMode())
        return;
    SetOpMode(kOpMode);
    CZqCurve start(2, 0, 1.0, 0);
    start.Clear();
    start.Add(point, 1);
    start.SetCurveStyle(CZqCurve::StyleSmooth);
    penCurve.Clear();
    penCurve = start;
    // The assignment above replaces the whole curve, so the pen's settings have to be put on it
    // again.
    penCurve.SetLineSetInfo(1);
    penCurve.SetColor(currentPen.color);
    penCurve.SetPenWidth(currentPen.width);
    penCurve.SetPenStyle(currentPen.style);
    penCurve.SetCurrentPenInfo(currentPen);
    penCurve.SetDaoBreakA(currentPen.breakA);
    penCurve.SetDaoBreakB(currentPen.breakB);
    // With the placing option on, a start within 2.0 of existing curves opens the position dialog
    // for the first curve hit; elsewhere the line simply begins at the click.
    if (placingOption != 1 || !m_pLayer)
        return;
    startCurves.clear();
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i)
        if (IsPtOnCurve(point, &curves[i], 2.0))
            startCurves.append(curves[i]);
    if (startCurves.isEmpty())
        return;
    CLinePositionDlg dialog(this, m_pView);
    dialog.curveCount = static_cast<int>(startCurves.size());
    dialog.clickPoint = point;
    dialog.curve = startCurves.first();
    const double along = GetCurvePartLength(&dialog.curve, dialog.curve.GetCurBeginPt(), point, -1.0);
    dialog.lengthText = CZqMeasure::lenunit(Host().LengthUnit(), 0, along, 1);
    placingForward = 1;
    if (dialog.DoModal() != QDialog::Accepted) {
        // A dialog that is not accepted does not end the line: it goes on from the plain click
        // point.
        penCurve.Clear();
        penCurve.Add(point, 1);
    }
}

void CZqPenLineTool::OnLButtonDown(unsigned, CZqPoint point)
{
    penCurve.SetColor(CZqColor::s_colorBase);
    if (!IsCurrent())
        return;
    int command = 0;
    const QOELEMENTINFO near = m_pLayer ? m_pLayer->GetNearPtCurInfo() : QOELEMENTINFO();
    // The menu needs a line of more than one point, the menu option on and a curve near the
    // pointer. The click is then not added here, so closing the menu without a choice adds no
    // point.
    if (penCurve.GetPtSize() > 1 && menuOption == 1 && near.id != -1 && near.kind == 1) {
        menuCurveRef = near;
        command = TrackLanguageMenu(kMenuNumber, 0, QCursor::pos(), m_pView);
    } else {
        penCurve.Add(point, 1);
    }
    // Has to be set before the command is sent, since OnMenuCommand adds this point to the line.
    lastClick = point;
    lastClick.z = 0.0;
    // The menu's command arrives after the press, as a posted command would.
    if (command && m_menuCommandSink)
        m_menuCommandSink(command);
}

void CZqPenLineTool::OnMouseMove(unsigned, CZqPoint point)
{
    if (!IsCurrent())
        return;
    penCurve.SetColor(CZqColor::s_colorBase);
    penCurve.Add(point, 0);
    if (menuMode == 2)
        CompassForInput();
    Refresh();
}

void CZqPenLineTool::OnMenuCommand(int mode)
{
    menuMode = mode;
    if (mode == 3) {
        const CZqCurve *target = GetCurve(menuCurveRef.id, menuCurveRef.kind, menuCurveRef.sub);
        if (!target)
            return;
        if (target->GetPtSize() > 3) {
            AfxSourcerMessageBox(kNoPerpendicular, 0, 0);
            return;
        }
        const int n = penCurve.GetPtSize();
        // The last point is the loose end that follows the mouse, so the perpendicular starts from
        // the one before it: with three points, index 1.
        const CZqPoint from = penCurve.GetPoint(n >= 2 ? n - 2 : 0);
        // The foot is the point kept: adding the click after it would replace the foot.
        penCurve.Add(PenGeometry::PerpendicularFoot(from, *target), 1);
        Refresh();
        return;
    }
    penCurve.Add(lastClick, 1);
    if (mode == 2)
        CompassForInput();
    Refresh();
}

PenGeometry::CompassPoint CZqPenLineTool::CompassForInput()
{
    PenGeometry::CompassPoint compass;
    // Cleared before any test, so that every return without a compass point leaves the curve
    // empty. Draw and OnRButtonDown rely on this when they check for exactly two points.
    compassCurve.Clear();
    const double r = GetInputValue(2);
    const CZqCurve *target = GetCurve(menuCurveRef.id, menuCurveRef.kind, menuCurveRef.sub);
    if (!(r > 0.0) || !target || penCurve.GetPtSize() < 2)
        return compass;
    const CZqPoint centre = penCurve.GetPoint(0);
    // The line's first point is the centre, and its second is handed over along with the radius to
    // find the point on the curve.
    compass = PenGeometry::CompassOnCurve(*target, centre, penCurve.GetPoint(1), r);
    if (compass.found) {
        compassCurve.Add(centre, 1);
        compassCurve.Add(compass.point, 1);
        compassCurve.m_measure.typedLength = NormalizeLengthText(GetInputText(2), labelUnit);
        compassCurve.m_measure.labelUnit = labelUnit;
        return compass;
    }
    // This runs on every mouse move, so the failing radius is remembered: while 5 stays typed, the
    // box is queued once. Closing it resets the field and the memory, so typing 5 again reports
    // again. Targets with other than two points fail without a message.
    if (target->GetPtSize() == 2 && r != m_dFailedRadius) {
        m_dFailedRadius = r;
        QPointer<CQoBaseView> view = m_pView;
        QTimer::singleShot(0, [this, view] {
            if (!view)
                return;
            AfxSourcerMessageBox(kCompassTooSmall, 0, 0);
            ClearCompassField();
        });
    }
    return compass;
}

void CZqPenLineTool::ClearCompassField()
{
    ResetInputBarFields(Host(), {2});
    m_dFailedRadius = 0.0;
}

void CZqPenLineTool::OnRButtonDown(unsigned flags, CZqPoint point)
{
    if (!IsCurrent() || !m_pLayer)
        return;
    penCurve.Done();
    if (menuMode == 2) {
        // Worked out again here, so that a radius typed since the last mouse move counts.
        CompassForInput();
        if (compassCurve.GetPtSize() == 2)
            m_pLayer->AddCurve(compassCurve);
        menuMode = -1;
        compassCurve.Clear();
        ClearCompassField();
    } else {
        if (penCurve.GetPtSize() >= 2)
            StoreLine();
        penCurve.Clear();
    }
    ShowPrompt(kPromptGeneral);
    CommitEdit();
    Refresh();
    CZqToolObject::OnRButtonDown(flags, point);
}

void CZqPenLineTool::StoreLine()
{
    const double length = GetInputValue(1);
    // A typed length takes this branch and returns, so the fitted line is stored whole and never
    // reaches the repeat frames.
    if (length > 0.0) {
        CZqCurve fitted = PenGeometry::FitTypedLength(penCurve, length);
        fitted.m_measure.typedLength = NormalizeLengthText(GetInputText(1), labelUnit);
        fitted.m_measure.labelUnit = labelUnit;
        m_pLayer->AddCurve(fitted);
        return;
    }
    const int id = m_pLayer->AddCurve(penCurve);
    WrapIntoRepeatFrames(penCurve, id);
    Refresh();
}

// Takes the curve by value and its element id, because the layer's array changes while the frames
// are walked. A curve inside a frame gets its copies and goes on to the next frame; a cut one ends
// the walk and starts a new one for each part.
void CZqPenLineTool::WrapIntoRepeatFrames(CZqCurve curve, int id)
{
    const ZqList<ZQRECT> frames = m_pLayer->GetDaoSiFangRcApt();
    for (const ZQRECT &frame : frames) {
        const CZqPoint a(frame.pt1), b(frame.pt2);
        const PenGeometry::FrameSides sides = PenGeometry::RepeatFrameSides(a, b);
        if (curve.IsRectOn(frame, 1)) {
            struSiFang record;
            record.rect = frame;
            record.info = GetInfoBy3Val(GetLastCurveInfo().id, 1, -1);
            for (int k = 0; k < 4; ++k) {
                CZqCurve copy = curve;
                // Copies go straight into the layer and are not wrapped themselves.
                copy.TransferCoordinate(sides.shift[k]);
                record.infos[k] = GetInfoBy3Val(m_pLayer->AddCurve(copy), 1, -1);
            }
            m_pLayer->AddDaoSiFang(record);
            continue;
        }
        if (!curve.IsRectOn(frame, 2))
            continue;
        for (int j = 0; j < 4; ++j) {
            PenGeometry::SideCut cut = PenGeometry::CutAtSide(curve, sides.from[j], sides.to[j]);
            if (!cut.found)
                continue;
            RemoveMorePoints(cut.partFromCut, 10.0);
            RemoveMorePoints(cut.partToCut, 10.0);
            const bool moveFromCut = PenGeometry::WrapsPartFromCut(cut, sides, j);
            CZqCurve &moved = moveFromCut ? cut.partFromCut : cut.partToCut;
            CZqCurve &kept = moveFromCut ? cut.partToCut : cut.partFromCut;
            moved.TransferCoordinate(-sides.shift[j]);
            // The index is looked up from the id at this moment, as curves added or removed
            // earlier may have moved the curve.
            m_pLayer->RemoveCurveAt(m_pLayer->GetIndex(id, 1));
            // A part can still cross another side or frame, so each goes through the full list
            // under its own new id. The recursion ends once no side cuts the curve.
            for (CZqCurve *part : {&kept, &moved})
                WrapIntoRepeatFrames(*part, m_pLayer->AddCurve(*part));
            // The unsplit curve is gone: its other sides and frames are not tried.
            return;
        }
    }
}

void CZqPenLineTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    const int vk = static_cast<int>(key);
    if (vk == VK_TAB || vk == VK_SHIFT) {
        if (!IsCurrent())
            return;
        if (vk == VK_TAB)
            penCurve.SetDZCState(!penCurve.GetDZCState());
        else
            penCurve.SetCurveStyle(penCurve.GetCurStyle() == 1 ? 2 : 1);
    } else if (vk == VK_ESCAPE) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
    } else if (vk == VK_DELETE) {
        // An undo step is taken only if something was really deleted.
        if (m_pLayer && m_pLayer->DaoOnDeleteObjects() > 0)
            CommitEdit();
    } else if (vk == VK_5) {
        placingOption = !placingOption;
    } else if (vk == VK_6 || vk == VK_F5) {
        menuOption = 0;
    } else if (vk == VK_F11) {
        ++f11Count;
        menuOption = f11Count % 2 ? 1 : 0;
    }
    Refresh();
}

void CZqPenLineTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent())
        return;
    // A valid compass line is shown in place of the pen line; when the radius gives no point, the
    // pen line is shown again.
    if (menuMode == 2 && compassCurve.GetPtSize() == 2) {
        DrawLengthLabel(painter, compassCurve, compassCurve.m_measure.typedLength);
        compassCurve.Draw(painter, 1.0, ZQRECT{});
    } else {
        penCurve.Draw(painter, 1.0, ZQRECT{});
        DrawLengthLabel(painter, penCurve, CZqMeasure::lenunit(labelUnit, 0, GetCurveLength(&penCurve), 1));
    }
    CZqToolObject::Draw(painter);
}

void CZqPenLineTool::DrawLengthLabel(QPainter *painter, const CZqCurve &curve, const QString &text) const
{
    DrawPenLabel(painter, m_pLayer, curve.GetCenterPt(1), text);
}
