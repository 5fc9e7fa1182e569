/*
 * In weld mode the left press does all the computing: it reads the input bar, copies the source
 * and boundaries, and fills m_Results with the fitted copies. The release only adds them to the
 * layer, and m_bReady links the two. Otherwise the press stops after reading the mode, and the
 * right click leaves the work to m_ChainTool. Reset ends either gesture and clears the shared
 * state.
 */
#include "CZqParalTool.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "ToolInputFields.h"

#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxConvert.h"

namespace {

// The resampling of a source of more than two points before it is offset.
constexpr double kResampleLength = 35.0;
constexpr int kResampleCount = 3;
constexpr double kResampleAngle = 30.0;

} // namespace

CZqParalTool::CZqParalTool() : m_Boundary1(2, 0, 1, 0), m_Boundary2(2, 0, 1, 0) {}

int CZqParalTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_OffsetTool.Attach(view);
    m_CrossPointTool.Attach(view);
    m_ChainTool.Attach(view);
    return 1;
}

void CZqParalTool::Reset()
{
    m_bWeld = 0;
    m_bReady = 0;
    m_dFirstDistance = 0.0;
    m_dSpacing = 0.0;
    m_Boundary1.Clear();
    m_Boundary2.Clear();
    m_Results.clear();
    m_Sources.clear();
}

const CZqCurve *CZqParalTool::CurveOf(const QOELEMENTINFO &info) const
{
    return GetCurve(info.id, info.kind, info.sub);
}

void CZqParalTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    CQoViewHost &host = Host();
    // Without an input bar the mode counts as no weld.
    m_bWeld = host.InputFields() && host.InputFields()->ReadInputFields().radio == kWeld ? 1 : 0;
    // Welding needs exactly two clicked elements as boundaries and one drag-selected element as
    // source.
    if (!m_bWeld || !m_pLayer || m_pLInfo->size() != 2 || m_pDragInfo->size() != 1)
        return;
    const CZqCurve *first = CurveOf(m_pLInfo->at(0));
    const CZqCurve *second = CurveOf(m_pLInfo->at(1));
    const CZqCurve *source = CurveOf(m_pDragInfo->at(0));
    // Elements other than curves have no curve to offset or to end on.
    if (!first || !second || !source)
        return;
    SetOpMode(kOpMode);
    m_Boundary1 = *first;
    m_Boundary2 = *second;
    m_Sources = {*source};
    // A typed distance of 0 or less means that the press point's own distance from the source is
    // used.
    m_dFirstDistance = GetInputValue(2);
    if (m_dFirstDistance <= 0.0)
        m_dFirstDistance = CZqCurveChainTool::PointToCurveDistance(point, *source);
    const int copies = AfxAtoI(GetInputText(1));
    m_dSpacing = GetInputValue(3);
    m_Results.clear();
    for (int k = 0; k < copies; ++k) {
        // With a first distance of 12, a spacing of 5 and 3 copies, the distances are 12, 17 and
        // 22. Each is measured from the source, not from the copy before it.
        const double distance = k * m_dSpacing + m_dFirstDistance;
        for (const CZqCurve &sourceCurve : m_Sources) {
            CZqCurve copy = sourceCurve;
            // Resampling changes only the local copy. A source of two points is a plain segment
            // and is offset as it is.
            if (copy.GetPtSize() > 2)
                copy.NewInsertPt(kResampleLength, kResampleCount, kResampleAngle, 1);
            // The offset yields a candidate pair, and the one nearer the press point is kept, so
            // the press chooses the side. On a tie the second is taken.
            const CZqCurvePair pair = m_ChainTool.MakeOffsetPair(copy, distance);
            const bool firstNearer = CZqCurveChainTool::PointToCurveDistance(point, pair.first) <
                                     CZqCurveChainTool::PointToCurveDistance(point, pair.second);
            m_Results.append(firstNearer ? pair.first : pair.second);
        }
    }
    // Fitting changes each result in place, so the release can store them without further work.
    for (CZqCurve &result : m_Results)
        m_CrossPointTool.FitBetweenCurves(result, m_Boundary1, m_Boundary2);
    // No copies (a count of 0 or less): the release has nothing to add and stores no step.
    m_bReady = m_Results.isEmpty() ? 0 : 1;
    Refresh();
}

void CZqParalTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_bReady || !m_bWeld)
        return;
    m_bReady = 0;
    // The results must reach the layer before Reset, which empties the list. Reset also clears
    // m_bWeld, so another release without a new press adds nothing.
    for (const CZqCurve &result : m_Results)
        m_pLayer->AddCurve(result);
    Reset();
    m_pLayer->OnClsState(0);
    CommitEdit();
    ResetOpMode();
    Refresh();
}

void CZqParalTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    // With weld on, a right click drops the computed copies instead of offsetting the selection.
    if (!m_bWeld)
        m_ChainTool.OffsetSelection(flags, point);
    Reset();
    m_pLayer->OnClsState(0);
    // One step for the gesture: the chain stored its own when it added copies.
    if (!m_pLayer->IsSnapshotCurrent())
        CommitEdit();
    ResetOpMode();
    Refresh();
}

void CZqParalTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        ResetOpMode();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
    }
    Refresh();
}

ToolEntry CZqParalTool::PressEntry()
{
    return {.row = {14, "CZqParalView", "平行线", ToolRow::PenFailed},
            .currentCommand = 33135,
            .cells = {{.entry = 11,
                       .row = 1,
                       .column = 1,
                       .textId = 61895,
                       .label = "平行线",
                       .pictures = {694, 693, 695, 692, 696},
                       .inputBar = 0,
                       .commands = {32953, 33075, 33135}}}};
}
