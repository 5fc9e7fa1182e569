/*
 * Copies the selected elements along a path the user draws. While m_bFigureTaken is 0 the mouse
 * drives m_Select; a right click then turns the selection into m_Figure, and from there on left
 * presses and moves build m_Path. The next right click calls Place, which reads the input bar
 * through ReadPlacement, divides the path in DivisionEntries and makes one PlacedCopy per entry.
 * Draw uses the same ReadPlacement and DivisionEntries, so the preview marks the positions that
 * Place will use.
 */
#include "CZqLineZhenLieTool.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "ElementCopy.h"
#include "FigureKeys.h"
#include "KeyCodes.h"

#include "draw/resources/records/CDecorProcessInfoDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxTexts.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr COLORREF kPathColour = 0x808080;
// A QRgb holds red in bits 16 to 23, a COLORREF in the low byte, so the two colour constants are
// not interchangeable. This one is red 120, green 0, blue 255.
constexpr QRgb kTickColour = 0x7800FF;
constexpr double kTickLength = 50.0;
constexpr int kPlacedPartKind = 4;

CZqPoint PointOf(const ZQPOINT &p)
{
    return CZqPoint(p.x, p.y, 0.0);
}

// The absolute value makes the width independent of which corner the rectangle lists first.
double ExtentWidth(CZqBase &element)
{
    const ZQRECT r = element.GetExternalRect();
    return std::fabs(r.pt1.x - r.pt2.x);
}

} // namespace

CZqLineZhenLieTool::CZqLineZhenLieTool() : m_Path(2, 0, 1, 0)
{
    m_Path.SetColor(kPathColour);
    m_Path.SetPenStyle(2);
}

int CZqLineZhenLieTool::Attach(CQoBaseView *view)
{
    // m_Select is a tool object of its own and is bound to the view separately from this one.
    m_Select.Attach(view);
    ShowPrompt(kSelectPrompt);
    CZqToolObject::Attach(view);
    return 1;
}

void CZqLineZhenLieTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    // A left press breaks a run of right clicks, so the click that places the copies counts as a
    // first one again.
    m_nRightClicks = 0;
    if (m_bFigureTaken)
        m_Path.Add(PointOf(point), 1);
    else
        m_Select.SetDragPoints(flags, PointOf(point));
}

void CZqLineZhenLieTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (m_bFigureTaken)
        m_Path.Add(PointOf(point), 0);
    else
        m_Select.OnMouseMove(flags, PointOf(point));
}

void CZqLineZhenLieTool::OnLButtonUp(unsigned flags, ZQPOINT point)
{
    if (!m_bFigureTaken)
        m_Select.OnLButtonUp(flags, PointOf(point));
}

int CZqLineZhenLieTool::OnRButtonDown(unsigned, ZQPOINT point)
{
    if (!m_pLayer)
        return 0;
    // The count is raised before anything else, so a second right click in a row starts over even
    // with a figure taken. It stays at 2 or more until a left press, and further right clicks land
    // here too.
    if (++m_nRightClicks >= 2) {
        m_bFigureTaken = 0;
        m_strName.clear();
        m_strCount.clear();
        m_strSpacing.clear();
        m_strScale.clear();
        m_pLayer->ClsSelState();
        m_pLayer->ClsModState();
        return 1;
    }
    // m_bFigureTaken stays set after placing, so the next left clicks draw another path for the
    // same figure. Clear has to follow Place, which divides m_Path and may clone it.
    if (m_bFigureTaken) {
        m_Path.Done();
        if (m_pView && m_pView->GetViewDocument())
            m_pView->GetViewDocument()->SetModifiedFlag(true);
        Place(m_bCombined);
        m_Path.Clear();
        return 1;
    }
    if (m_pDragInfo->isEmpty())
        return 1;
    m_bFigureTaken = 1;
    CollectFigure(PointOf(point));
    if (m_strName.isEmpty())
        AskDecoration();
    if (ToolInputFields *bar = Host().InputFields())
        bar->ShowInputFields(m_strScale, m_strCount, m_strSpacing);
    return 1;
}

// On cancel the four strings stay as they are and the figure remains taken; Place then finds a
// name for the part itself. The scale becomes text with two decimals, so 1.234 reaches the input
// bar as 1.23.
void CZqLineZhenLieTool::AskDecoration()
{
    CDecorProcessInfoDlg dialog(Host().LengthUnit(), nullptr, m_pView);
    if (dialog.DoModal() != CDecorProcessInfoDlg::ResultOk)
        return;
    m_strName = dialog.m_strName;
    m_strCount = QString::asprintf("%d", dialog.m_nCount);
    m_strSpacing = CZqMeasure::lenunit(Host().LengthUnit(), 0, dialog.m_dSpacing, 1);
    m_strScale = QString::asprintf("%.2f", dialog.m_dScale);
}

// Earlier copies are released first, so the figure holds the current selection alone. Elements
// that yield no copy are skipped. The anchor becomes the base point, the spot that PlacedCopy
// later puts on each division point.
void CZqLineZhenLieTool::CollectFigure(const CZqPoint &anchor)
{
    m_Figure.GetDatasBlock().ReleaseBlockDatas();
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        if (CZqBase *copy = CopyElementForPart(*m_pLayer, info))
            m_Figure.AddData(copy);
    m_Figure.SetBasePoint(anchor);
}

// Fields 1, 2 and 3 are scale, count and spacing, the order in which OnRButtonDown fills the bar.
CZqLineZhenLieTool::Placement CZqLineZhenLieTool::ReadPlacement()
{
    Placement placement;
    placement.scale = AfxAtoF(GetInputText(1));
    placement.count = AfxAtoI(GetInputText(2));
    placement.spacing = GetInputValue(3);
    return placement;
}

// A positive spacing takes precedence over the count, which then only cuts the list. Count 5
// without spacing asks for 4 segments; count 5 with spacing 30 divides by 30 and keeps the first 5
// entries. A count of 1 or less gives 0 segments and no limit.
QList<PT_ON_CURVE_INFO> CZqLineZhenLieTool::DivisionEntries(const CZqCurve &path, const Placement &placement)
{
    const bool limited = placement.count - 1 > 0;
    const int segments = limited ? placement.count - 1 : 0;
    QList<PT_ON_CURVE_INFO> entries;
    // The argument type picks the overload: a double is a distance, an int a number of segments.
    // Converting either value would change its meaning.
    if (placement.spacing > 0.0)
        GetCurveDividerPoint(&path, placement.spacing, entries);
    else
        GetCurveDividerPoint(&path, segments, entries);
    // An empty path still returns an empty list, so callers must cope with no entries.
    if (entries.isEmpty() && path.GetPtSize() > 0) {
        PT_ON_CURVE_INFO first;
        first.pt = path.GetPoint(0);
        first.seg = 0;
        first.angle = 0.0;
        entries.append(first);
    }
    if (limited && entries.size() > placement.count)
        entries.resize(placement.count);
    return entries;
}

// Moves the copy, then scales, then turns it, all about the entry's point. The width is measured
// before the turn because turning changes the extent. Combined, the scale is a target width: 40
// for a figure 80 wide gives the factor 0.5. Otherwise it is the factor itself. A scale of 0 or
// less, or a figure without width, keeps the size.
CZqPartDatas CZqLineZhenLieTool::PlacedCopy(const PT_ON_CURVE_INFO &entry, const Placement &placement,
                                            int combined) const
{
    CZqPartDatas copy(m_Figure);
    copy.SetPartKind(kPlacedPartKind);
    copy.SetIsDrawBasePoint(0);
    copy.MoveToNewBasePoint(entry.pt);
    const double width = ExtentWidth(copy);
    if (placement.scale > 0.0 && width > 0.0)
        copy.ScaleCoordinate(entry.pt, combined ? placement.scale / width : placement.scale);
    copy.Rotate(entry.pt, entry.angle);
    return copy;
}

void CZqLineZhenLieTool::Place(int combined)
{
    if (!m_pLayer)
        return;
    const Placement placement = ReadPlacement();
    const QList<PT_ON_CURVE_INFO> entries = DivisionEntries(m_Path, placement);
    if (!combined) {
        for (const PT_ON_CURVE_INFO &entry : entries) {
            CZqPartDatas copy = PlacedCopy(entry, placement, 0);
            // A failed element ends this copy only; the loop goes on with the next entry.
            for (int i = 0; i < copy.GetObjectNum(); ++i)
                if (AddPartElementToLayer(*m_pLayer, *copy.GetObjectPtr(i)) < 0)
                    break;
        }
    } else {
        CZqPartDatas part;
        part.SetIsDrawBasePoint(0);
        part.SetBasePoint(m_Figure.GetBasePoint());
        // The part's name comes from the dialog, else from the text table, else from the literal.
        const QString unnamed = AfxStrToUniCodeStr(kNewDecorationText);
        part.SetPartName(!m_strName.isEmpty() ? m_strName
                                              : (unnamed.isEmpty() ? QStringLiteral("新工艺") : unnamed));
        part.SetPartKind(kPlacedPartKind);
        // PlacedCopy returns a temporary, so the part is given a clone that outlives the
        // statement. Each copy stays a part of its own inside the combined one.
        for (const PT_ON_CURVE_INFO &entry : entries)
            part.AddData(PlacedCopy(entry, placement, 1).Clone());
        if (part.GetObjectNum() > 0) {
            // The path joins the part only when a count above 1 or a spacing divided it. It goes
            // in as a clone because m_Path is cleared after placing.
            const bool segmented = placement.count - 1 > 0 || placement.spacing > 0.0;
            if (segmented && m_Path.GetPtSize() > 0) {
                auto *path = static_cast<CZqCurve *>(m_Path.Clone());
                path->SetPenStyle(2);
                part.AddData(path);
                part.MoveToNewBasePoint(m_Path.GetPoint(0));
            }
            m_pLayer->AddPart(part);
        }
    }
    CommitEdit();
}

// Control, Escape and P work at any time, while the keys that change the figure need one taken.
// Escape clears the layer's states but leaves figure and path alone.
void CZqLineZhenLieTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (key) {
    case VK_CONTROL:
        m_Path.SetDZCState(!m_Path.GetDZCState());
        return;
    case VK_ESCAPE:
        if (m_pLayer) {
            m_pLayer->ClsSelState();
            m_pLayer->ClsModState();
        }
        return;
    case 'P':
        m_bCombined = m_bCombined ? 0 : 1;
        return;
    default:
        break;
    }
    if (!m_bFigureTaken)
        return;
    const struct
    {
        unsigned key;
        double dx, dy;
    } moves[] = {{'A', -1, 0}, {'D', 1, 0}, {'W', 0, -1}, {'S', 0, 1}};
    for (const auto &move : moves)
        if (key == move.key) {
            m_Figure.TransferCoordinate(CZqPoint(move.dx, move.dy, 0.0));
            return;
        }
    // ApplyFigureKey works on the figure itself; m_dScale only gathers the returned factors for
    // the scale text, and PlacedCopy does not read it.
    m_dScale *= ApplyFigureKey(m_Figure, key);
}

void CZqLineZhenLieTool::Draw(QPainter *painter)
{
    m_Select.Draw(painter);
    if (!painter)
        return;
    m_Path.Draw(painter, 1.0, ZQRECT{});
    // The text at the end is drawn at point 0, so a path without points must leave here.
    if (m_Path.GetPtSize() == 0)
        return;
    const QList<PT_ON_CURVE_INFO> entries = DivisionEntries(m_Path, ReadPlacement());
    const QPen previous = painter->pen();
    painter->setPen(QPen(QColor::fromRgb(kTickColour), 1));
    for (const PT_ON_CURVE_INFO &entry : entries) {
        // The tick points towards smaller y before it is turned: at (100, 200) with angle 0 it
        // ends at (100, 150).
        CZqPoint tip(entry.pt.x, entry.pt.y - kTickLength, 0.0);
        tip.Rotate(entry.pt, entry.angle);
        painter->drawLine(QPointF(entry.pt.x, entry.pt.y), QPointF(tip.x, tip.y));
        CZqPartDatas copy(m_Figure);
        copy.MoveToNewBasePoint(entry.pt);
        copy.Rotate(entry.pt, entry.angle);
        copy.Draw(painter, 1.0, ZQRECT{});
    }
    painter->setPen(previous);
    DrawFigureText(painter, m_Path.GetPoint(0), ScaleText());
}

ToolEntry CZqLineZhenLieTool::PressEntry()
{
    // Designated initialisers must follow the order in which the members are declared; members
    // left out keep their defaults.
    return {.row = {16, "CZqLineZhenLieView", "线上阵列", ToolRow::PenFailed, 0, ToolRow::CloseTextWindow},
            .currentCommand = 33156,
            .cells = {{.entry = 29,
                       .row = 12,
                       .column = 0,
                       .textId = 61884,
                       .label = "线上阵列",
                       .pictures = {799, 798, 800, 797, 801},
                       .inputBar = 13,
                       .commands = {32941, 33087, 33156}}},
            .names = {{33156, "线上阵列", true}}};
}
