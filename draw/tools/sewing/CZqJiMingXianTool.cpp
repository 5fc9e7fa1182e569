/*
 * Adds topstitch lines at a distance from a boxed curve or circle. A press measures how far the
 * click lies from the first boxed element, and AddTopstitchLines passes that distance on to rings
 * for a circle or offset curves for a curve, then commits. Curve lines are also tied to their
 * source by a serial number, registered with its cut piece, and corrected at their ends when
 * m_nInputMode is 1. RebuildTopstitch makes such a line again from a stored side and distance
 * instead of a click. The offset, region and corner helpers must be attached to the view before
 * lines are made.
 */
#include "CZqJiMingXianTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "KeyCodes.h"
#include "kernel/CQoGroup.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr int kTopstitchMarker = 1;
constexpr const char *kBoxFirstText = "辑明线：先框选要辑明线的线，再单击放置明线";

// Filters out the default reference that AddTopstitchToCurve returns when it made no line. The sub
// value is not tested, because -1 is normal there for a plain curve.
bool IsElementRef(const QOELEMENTINFO &info)
{
    return info.id >= 0 && info.kind >= 0;
}

// Marks the line as a topstitch line of the source with its serial, distance and side.
void SetTopstitchAttributes(CZqCurve &line, const QOELEMENTINFO &source, double distance, int serial,
                            int side)
{
    // Source, distance and side together are what is needed to make the line again with
    // RebuildTopstitch.
    line.m_topstitch.serial = serial;
    line.m_topstitch.source = source;
    line.m_topstitch.distance = distance;
    line.m_topstitch.side = side;
    line.m_topstitch.rebuildMarker = kTopstitchMarker;
    // The line grew out of a copy of its source, so the fields about topstitches of its own are
    // emptied.
    line.m_topstitch.hasTopstitch = 0;
    line.m_topstitch.serialList.clear();
    line.SetJMXState(1);
    line.SetIsInSertPt(1);
    line.MarkChanged();
}

} // namespace

void CZqJiMingXianTool::OnFirstView()
{
    CQoViewHost &host = Host();
    if (host.HasMainWindow() && host.InputFields())
        host.InputFields()->ShowInputFields(CZqMeasure::lenunit(host.LengthUnit(), 0, 0.0, 1),
                                            QStringLiteral("0"), QStringLiteral("0"));
}

int CZqJiMingXianTool::Attach(CQoBaseView *view)
{
    m_OffsetTool.Attach(view);
    m_RegionFinder.Attach(view);
    m_CornerTool.Attach(view);
    CZqToolObject::Attach(view);
    return 1;
}

void CZqJiMingXianTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_ESCAPE) && m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

// Only radio value 1 turns end correction on; any other value, including no choice, turns it off.
// Without input fields the last mode stays.
void CZqJiMingXianTool::ReadEndCorrection()
{
    CQoViewHost &host = Host();
    if (host.HasMainWindow() && host.InputFields())
        m_nInputMode = host.InputFields()->ReadInputFields().radio == 1 ? 1 : 0;
}

// A curve of two points is measured as a straight line, a longer one along its real course.
double CZqJiMingXianTool::MeasureClickDistance(const CZqPoint &point, const CZqCurve &curve)
{
    if (curve.GetPtSize() <= 2)
        return GetDistanceP2L(point, Cur2Line(&curve));
    return curve.PtToCurveDistance(point);
}

// The result is signed. With radius 10, a click 14 from the centre gives 4 and one 7 from it gives
// -3, which AddCirclesAround drops. A click exactly on the circle gives 0, which AddTopstitchLines
// drops.
double CZqJiMingXianTool::MeasureCircleDistance(const CZqPoint &point, const CZqCircle &circle)
{
    return GetDistanceP2P(point, circle.GetCenterPt()) - circle.GetRadius();
}

void CZqJiMingXianTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    // The mode has to be fresh here, because the snap test below depends on it: in mode 1 a click
    // on a snap point makes no line.
    ReadEndCorrection();
    if (m_nInputMode == 1 && GetView() && !GetView()->GetSnapPoint().IsInfPt())
        return;
    const RefList &drag = m_pLayer->GetDragInfoApt();
    // Remembered for the release, when the drag list may already hold the elements of a box that
    // this press began.
    m_bPressFoundNoBox = drag.isEmpty();
    if (drag.isEmpty())
        return;
    // Only the first boxed element is the source; it decides both the distance and the kind of
    // line.
    const QOELEMENTINFO source = drag.first();
    double d = 0.0;
    if (const CZqCurve *curve = GetCurve(source.id, source.kind, source.sub))
        d = MeasureClickDistance(point, *curve);
    else if (const CZqCircle *circle = GetCircle(source.id, source.kind, source.sub))
        d = MeasureCircleDistance(point, *circle);
    else
        return;
    AddTopstitchLines(point, d, 0.0, 0.0);
}

void CZqJiMingXianTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    const RefList &drag = m_pLayer->GetDragInfoApt();
    // A click with nothing boxed does nothing: the status bar says what comes first.
    Host().ShowStatusHint(m_bPressFoundNoBox && drag.isEmpty() ? QString::fromUtf8(kBoxFirstText)
                                                               : QString());
    m_bPressFoundNoBox = false;
    // The loop starts at 1, so the first element, the source, keeps its marks while the others
    // lose theirs.
    for (int i = 1; i < drag.size(); ++i) {
        const int kind = drag.at(i).kind;
        if (kind != ZQ_KIND_CURVE && kind != ZQ_KIND_CIRCLE && kind != 3 && kind != 5)
            continue;
        if (CZqBase *element = m_pLayer->GetElementByInfo(drag.at(i))) {
            element->SetMeasState(0);
            element->SetSelState(0);
        }
    }
}

// A distance of 0 means not used: (4, 0, 0) makes one line, and three values other than 0 make up
// to three. All of them belong to one undo step.
void CZqJiMingXianTool::AddTopstitchLines(const CZqPoint &point, double d1, double d2, double d3)
{
    if (!m_pLayer)
        return;
    SetOpMode(kOpMode);
    QList<double> distances;
    for (const double d : {d1, d2, d3})
        if (d != 0.0)
            distances << d;
    if (!m_pLayer->GetDragInfoApt().isEmpty())
        AddLinesForElement(m_pLayer->GetDragInfoApt().first(), distances, point);
    CommitEdit();
    SetOpMode(-1);
    // The selection is cleared only now, since the source was read from the drag list above.
    m_pLayer->ClsSelState();
    m_pLayer->OnClsState(0);
    Refresh();
}

// Circles get plain rings, which do not enter m_Created and so are neither registered with a piece
// nor corrected. For a curve, all lines are made first; registration and end correction then work
// on the collected list.
void CZqJiMingXianTool::AddLinesForElement(const QOELEMENTINFO &source, const QList<double> &distances,
                                           const CZqPoint &point)
{
    m_Created.clear();
    if (source.kind == ZQ_KIND_CIRCLE) {
        AddCirclesAround(source, distances);
    } else if (source.kind == ZQ_KIND_CURVE && GetCurve(source.id, source.kind, source.sub)) {
        ReadEndCorrection();
        for (const double d : distances) {
            const QOELEMENTINFO line = AddTopstitchToCurve(source, point, d);
            if (IsElementRef(line))
                m_Created << line;
        }
        // The source is looked up again by its reference, so no pointer is held across the adds to
        // the layer.
        RegisterWithCutPiece(*GetCurve(source.id, source.kind, source.sub), m_Created);
        if (m_nInputMode == 1)
            CorrectEnds(m_Created, source);
    }
    Refresh();
}

void CZqJiMingXianTool::AddCirclesAround(const QOELEMENTINFO &source, const QList<double> &distances)
{
    const CZqCircle *circle = GetCircle(source.id, source.kind, source.sub);
    if (!circle)
        return;
    // A copy is kept, so every ring starts from the same source values while the layer grows.
    const CZqCircle original = *circle;
    for (const double d : distances) {
        // A click inside the ring gives no circle.
        if (!(d > 0.0))
            continue;
        CZqCircle ring = original;
        ring.SetCenterpt(original.GetCenterPt());
        // With radius 10 and a distance of 4 the ring has radius 14.
        ring.SetRadius(original.GetRadius() + d);
        ring.SetJMXState(1);
        ring.SetLineProptyState(kPenStyle, CZqBase::m_crDaoJMX, 1.0, kLineMode);
        m_pLayer->AddCircle(ring);
    }
}

// Gives out the next serial and notes it in the source's list, which links the source to its
// lines. The counter is raised first, so a counter at 7 gives 8. Both callers ask only after the
// offset has succeeded, so a failed line uses up no number. Returns -1 when the source is not a
// curve.
int CZqJiMingXianTool::TakeSerialFor(const QOELEMENTINFO &source)
{
    CZqCurve *curve = GetCurve(source.id, source.kind, source.sub);
    if (!curve)
        return -1;
    const int serial = ++m_pLayer->GetCounters().topstitchSerial;
    curve->m_topstitch.serialList.append(serial);
    curve->m_topstitch.hasTopstitch = 1;
    curve->MarkChanged();
    return serial;
}

// Offsets a copy of the source, with the click point telling the offset tool the side. The side it
// reports is stored in the line. A result of fewer than two points adds nothing and returns a
// default reference.
QOELEMENTINFO CZqJiMingXianTool::AddTopstitchToCurve(const QOELEMENTINFO &source, const CZqPoint &point,
                                                     double distance)
{
    const CZqCurve *curve = GetCurve(source.id, source.kind, source.sub);
    if (!curve)
        return QOELEMENTINFO();
    CZqCurve copy = *curve;
    // Cleared on the copy only; the source keeps its own flag.
    copy.m_topstitch.hasTopstitch = 0;
    const CZqOffsetResult offset = m_OffsetTool.MakeOffsetCurve(copy, point, distance, 1);
    if (offset.curve.GetPtSize() < 2)
        return QOELEMENTINFO();
    CZqCurve line = offset.curve;
    line.SetLineProptyState(kPenStyle, 0, 1.0, kLineMode);
    if (curve->GetDaKongState()) {
        // A punch hole's topstitch closes on itself.
        if (!Is2PtEqual(line.GetPoint(0), line.GetPoint(line.GetPtSize() - 1), 0.01))
            line.Add(line.GetPoint(0), 1);
    } else {
        line.RemoveSelfCrossPt();
    }
    line.SetColor(CZqBase::m_crDaoJMX);
    return AddTopstitchLine(line, source, distance, TakeSerialFor(source), offset.side);
}

QOELEMENTINFO CZqJiMingXianTool::AddTopstitchLine(CZqCurve &line, const QOELEMENTINFO &source,
                                                  double distance, int serial, int side)
{
    // The attributes are set before the line goes to the layer, so the stored element carries them
    // from the start.
    SetTopstitchAttributes(line, source, distance, serial, side);
    const int id = m_pLayer->AddCurve(line);
    const QOELEMENTINFO ref = GetInfoBy3Val(id, ZQ_KIND_CURVE, -1);
    // The layer's topstitch list holds references, not curves; the same reference goes back to the
    // caller for registration and end correction.
    m_pLayer->GetTopstitchApt().append(ref);
    return ref;
}

// Offsets by a known side and distance, so no click is needed, and takes a new serial. It neither
// removes an earlier line nor commits; both are left to the caller. A missing layer, a missing
// curve or too short a result gives a default reference.
QOELEMENTINFO CZqJiMingXianTool::RebuildTopstitch(int id, int kind, int sub, double distance, int side,
                                                  COLORREF colour)
{
    const CZqCurve *curve = m_pLayer ? GetCurve(id, kind, sub) : nullptr;
    if (!curve)
        return QOELEMENTINFO();
    const QOELEMENTINFO source = GetInfoBy3Val(id, kind, sub);
    CZqCurve copy = *curve;
    copy.m_topstitch.hasTopstitch = 0;
    CZqCurve line = m_OffsetTool.MakeSideOffsetCurve(copy, side, distance);
    if (line.GetPtSize() < 2)
        return QOELEMENTINFO();
    line.SetLineProptyState(kPenStyle, colour, 1.0, kLineMode);
    line.RemoveSelfCrossPt();
    const QOELEMENTINFO ref = AddTopstitchLine(line, source, distance, TakeSerialFor(source), side);
    ReadEndCorrection();
    if (m_nInputMode == 1) {
        // The added line is fetched from the layer, because the correction has to change the
        // stored element and not the local curve.
        if (CZqCurve *added = GetCurve(ref.id, ref.kind, ref.sub))
            m_CornerTool.ProcessCurveEnds(*added, copy);
    }
    // A mark below 0 means that the source belongs to no cut piece.
    if (copy.GetSameCpMark() >= 0) {
        if (CQoGroup *group = m_CmdOpCp.GetCpGrp(copy.GetSameCpMark()))
            m_RegionFinder.AddInnerLine(group, ref, CZqBase::m_crDaoJMX);
    }
    return ref;
}

void CZqJiMingXianTool::RegisterWithCutPiece(const CZqCurve &source, const RefList &created)
{
    // Nothing is registered when the source lies in no piece or when no line was made.
    if (source.GetSameCpMark() < 0 || created.isEmpty())
        return;
    if (CQoGroup *group = m_CmdOpCp.GetCpGrp(source.GetSameCpMark()))
        m_RegionFinder.AddInnerLinesToPiece(group, created);
}

void CZqJiMingXianTool::CorrectEnds(const RefList &created, const QOELEMENTINFO &source)
{
    // Exactly two picked elements mean that the ends are fitted between those picks; with any
    // other number they are fitted to the source curve.
    const bool betweenPicks = m_pLayer->GetLInfoApt().size() == 2;
    const CZqCurve *sourceCurve = GetCurve(source.id, source.kind, source.sub);
    if (!sourceCurve)
        return;
    // The source is copied before the loop, so every line is corrected against the same shape.
    const CZqCurve reference = *sourceCurve;
    for (const QOELEMENTINFO &info : created) {
        CZqCurve *line = GetCurve(info.id, info.kind, info.sub);
        if (!line)
            continue;
        if (betweenPicks)
            m_CornerTool.ProcessCurveEndsBetween(*line);
        else
            m_CornerTool.ProcessCurveEnds(*line, reference);
    }
    Refresh();
}

ToolEntry CZqJiMingXianTool::PressEntry()
{
    return {.row = {20, "CZqJiMingXianView", "辑明线", ToolRow::PenFailed},
            .currentCommand = 33148,
            .cells = {{.entry = 8,
                       .row = 8,
                       .column = 0,
                       .textId = 61893,
                       .label = "辑明线",
                       .pictures = {759, 758, 760, 757, 761},
                       .inputBar = 5,
                       .steps = PaletteEntry::NoDrawingTest,
                       .commands = {32949, 33148}}},
            .names = {{33148, "辑明线", true}},
            .searchWords = {{32949, "辑明线", "明线 缝线"}, {33148, "辑明线", "明线 缝线"}}};
}
