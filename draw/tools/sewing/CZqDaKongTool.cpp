/*
 * Turns a click into a hole in two stages: BuildHoleShape fills m_Preview, and AddHole converts
 * that preview into layer elements and commits them. A click reaches AddHole either through
 * PrepareFromSettings or through the type dialog. Both routes share m_d, a parameter array whose
 * meaning depends on position, and m_nPreviewType, which records the type the preview was built
 * for. AddHole never builds geometry, so the preview must be up to date before it is called.
 */
#include "CZqDaKongTool.h"

#include "CPunchHoleTypeDlg.h"
#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CZhiNengInPutDlg.h"
#include "OpMode.h"
#include "PunchHoleSettings.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqPartDatasOp.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QPainter>

namespace {

// The position is the meaning everywhere in this tool: 0 radius, 1 support, 2 length, 3 width, 4
// side length, 5 count, 6 angle. RunTypeDialog writes the record back by the same indices, so a
// change of order has to be made in both places.
PunchHoleParams ParamsOf(const PunchHoleSettings &s)
{
    return {s.dKongRadius, s.dKongSupport, s.dKongLength, s.dKongWidth,
            s.dKongLen,    s.dKongLenNUm,  s.dKongAngle};
}

} // namespace

void CZqDaKongTool::OnFirstView()
{
    // This is a copy, so defaults filled into m_d later do not reach the host's record; only an
    // accepted dialog writes there.
    const PunchHoleSettings settings = Host().Settings<PunchHoleSettings>();
    m_nType = settings.nKongType;
    m_d = ParamsOf(settings);
}

int CZqDaKongTool::LengthUnit() const
{
    return Host().LengthUnit();
}

int CZqDaKongTool::Attach(CQoBaseView *view)
{
    // The base attach comes first because m_pLayer is used right after it.
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqDaKongTool::Draw(QPainter *painter)
{
    if (painter) {
        const ZQRECT clip{};
        m_Preview.polygon.Draw(painter, 1.0, clip);
        // Only the round has a presence flag; the polygon and the six part curves are drawn
        // whatever the type.
        if (m_Preview.hasRound)
            m_Preview.round.Draw(painter, 1.0, clip);
        for (CZqCurve *curve : {&m_Preview.halfArc, &m_Preview.halfChord, &m_Preview.flatBottom,
                                &m_Preview.flatTop, &m_Preview.flatLeft, &m_Preview.flatRight})
            curve->Draw(painter, 1.0, clip);
    }
    CZqToolObject::Draw(painter);
}

// Shape and type are reset together, because AddHole picks its branch by m_nPreviewType and not by
// m_nType.
void CZqDaKongTool::ClearPreview()
{
    m_Preview = StruPunchHoleShape();
    m_nPreviewType = -1;
}

void CZqDaKongTool::BuildHoleShape(int type, const CZqPoint &centre, const PunchHoleParams &d)
{
    ClearPreview();
    // The last argument is the pixel length of 1 in the current length unit, so the builder
    // receives the unit's scale along with sizes that are already in pixels.
    m_Preview = PunchHoleGeometry::BuildHoleShape(type, centre, d,
                                                  CZqMeasure::LenToPixel(LengthUnit(), QStringLiteral("1")));
    m_nPreviewType = type;
    Refresh();
}

void CZqDaKongTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    SetOpMode(kOpMode);
    CZqPoint pt(point.x, point.y, point.z);
    pt.drawType = 2;
    pt.color = 255;
    pt.drawSize = 2.0;
    CQoViewHost &host = Host();
    if (!host.HasMainWindow() || !m_pLayer)
        return;
    // No checked mode counts as mode 0.
    const int mode = host.InputFields() ? host.InputFields()->ReadInputFields().radio : 0;
    // Without input fields the mode is 0, so the click opens the dialog.
    if (mode > 0) {
        PrepareFromSettings(pt);
        AddHole(pt);
    } else {
        RunTypeDialog(pt);
    }
}

// Only the entries the current type uses are filled, and a value other than 0 stays as it is. For
// a half hole with m_d[0] = 0 and m_d[1] = 30, the radius becomes the pixel length of 6 units and
// the support stays 30. The defaults are written into m_d itself, so later clicks find them
// already set.
void CZqDaKongTool::PrepareFromSettings(const CZqPoint &point)
{
    const int unit = LengthUnit();
    const auto fill = [unit](double &value, const char *text) {
        if (value == 0.0)
            value = CZqMeasure::LenToPixel(unit, QLatin1String(text));
    };
    switch (m_nType) {
    case PunchRound:
        fill(m_d[0], "1");
        break;
    case PunchFlat:
        fill(m_d[2], "5");
        fill(m_d[3], "5");
        break;
    case PunchTriangle:
        fill(m_d[4], "5");
        break;
    case PunchSquare:
        fill(m_d[2], "5");
        fill(m_d[3], "10");
        break;
    case PunchHalf:
        fill(m_d[0], "6");
        fill(m_d[1], "4.5");
        break;
    case PunchStar:
        fill(m_d[4], "5");
        // The star's entry 5 is a count, so its default is a plain 5 with no unit conversion.
        if (m_d[5] == 0.0)
            m_d[5] = 5.0;
        break;
    default:
        break;
    }
    BuildHoleShape(m_nType, point, m_d);
}

void CZqDaKongTool::RunTypeDialog(const CZqPoint &point)
{
    CPunchHoleTypeDlg dialog(this, GetView());
    dialog.clickPoint = CZqPoint(point.x, point.y, 0.0);
    // The OK path builds nothing here: AddHole places whatever m_Preview holds when the dialog
    // closes. On any other result m_nType and m_d keep their earlier values, and the preview is
    // emptied.
    if (dialog.Run() == IDOK) {
        m_nType = dialog.type;
        CQoViewHost &host = Host();
        if (CZhiNengInPutDlg *bar = host.InputBar()) {
            bar->m_nInputMode = dialog.skipDialog ? 1 : 0;
            bar->UpdateData(false);
        }
        m_d = dialog.Params();
        // Taken by reference, so the assignments below land in the host's own record.
        PunchHoleSettings &settings = host.Settings<PunchHoleSettings>();
        settings.nKongType = m_nType;
        settings.dKongRadius = m_d[0];
        settings.dKongSupport = m_d[1];
        settings.dKongLength = m_d[2];
        settings.dKongWidth = m_d[3];
        settings.dKongLen = m_d[4];
        settings.dKongLenNUm = m_d[5];
        settings.dKongAngle = m_d[6];
        AddHole(point);
        return;
    }
    ClearPreview();
    Refresh();
    ResetOpMode();
}

// Groups several curves into one part with the click as its base point. The part receives clones,
// so the preview can be emptied or rebuilt without touching the placed hole.
void CZqDaKongTool::AddPartOf(const CZqPoint &point, const QList<const CZqCurve *> &curves,
                              bool hideBasePoint)
{
    CZqPartDatas part;
    CZqPartDatasOp::SetDaKongFlag(&part, 1);
    part.SetBasePoint(point);
    for (const CZqCurve *curve : curves)
        part.AddData(curve->Clone());
    part.SetDaKongState(1);
    if (hideBasePoint)
        part.SetIsDrawBasePoint(0);
    part.SetColor(CZqColor::s_colorBase);
    m_pLayer->AddPart(part);
}

// The type decides the kind of element: a round becomes a circle, flat and half holes become
// parts, and the remaining types become one closed-shape curve from the polygon.
void CZqDaKongTool::AddHole(const CZqPoint &point)
{
    if (!m_pLayer)
        return;
    // A refused build (or values no builder takes) adds nothing and stores no step.
    if (m_Preview.IsEmpty()) {
        ResetOpMode();
        return;
    }
    switch (m_nPreviewType) {
    case PunchRound: {
        const int id = m_pLayer->AddCircle(m_Preview.round);
        // The circle is looked up by its new id, so that colour and mark go onto the layer's
        // element and not onto the preview.
        CZqCircle *circle = GetCircle(id, ZQ_KIND_CIRCLE, 0);
        if (circle) {
            circle->SetColor(CZqColor::s_colorBase);
            // A round hole inside a cut piece takes the piece's mark and is listed in the piece's
            // hole information; outside a piece it keeps the base colour.
            if (CQoGroup *group = FindGroupAtPoint(point)) {
                circle->SetSameCpMark(group->GetSameCpMark());
                circle->SetColor(kPieceHoleColour);
                group->GetSameCpInfo().AddDaKong(GetInfoBy3Val(id, ZQ_KIND_CIRCLE, 0));
            }
        }
        break;
    }
    case PunchFlat:
        // A zero length or width hides the base point. Such a zero comes by way of the dialog,
        // since PrepareFromSettings replaces zeros first.
        AddPartOf(point,
                  {&m_Preview.flatBottom, &m_Preview.flatRight, &m_Preview.flatTop, &m_Preview.flatLeft},
                  m_d[2] == 0.0 || m_d[3] == 0.0);
        break;
    case PunchHalf:
        AddPartOf(point, {&m_Preview.halfArc, &m_Preview.halfChord}, m_d[0] == 0.0 || m_d[1] == 0.0);
        break;
    default: {
        // The colour is set on a copy, which leaves the preview as it was built.
        CZqCurve hole = m_Preview.polygon;
        hole.SetColor(CZqColor::s_colorBase);
        m_pLayer->AddCurve(hole);
        break;
    }
    }
    CommitEdit();
    Refresh();
    ResetOpMode();
}

ToolEntry CZqDaKongTool::PressEntry()
{
    return {.row = {40, "CZqDaKongView", "图形装饰", "dakong failed"},
            .currentCommand = 18,
            .cells = {{.entry = 5,
                       .row = 5,
                       .column = 0,
                       .textId = 61887,
                       .label = "图形装饰",
                       .pictures = {729, 728, 730, 727, 731},
                       .inputBar = 12,
                       .commands = {32946, 33142}}},
            .names = {{33142, "几何图形", true}}};
}
