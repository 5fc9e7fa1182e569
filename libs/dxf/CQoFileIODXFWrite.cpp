// Writing pieces: every group becomes a BLOCK "M<index>" with one INSERT of it.
#include "CQoDXFDocument.h"
#include "CQoFileIODXF.h"
#include "CQoFileIOGroup.h"
#include "CQoFileIOLayer.h"
#include "CZqCurve.h"
#include "CZqText.h"
#include "DxfFlattenCurve.h"
#include "ZqCurveEnds.h"
#include "ZqCurveGeometry.h"
#include "ZqGeometry.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace {

constexpr double kFlattenTolerance = 3.0;
// Allowed gap per axis between the ends of two joined curves. SortCurves counts a gap of exactly
// 2.0 as joined, AddSortCurves does not.
constexpr double kJoinTolerance = 2.0;

QString LayerName(int layer)
{
    return QString::number(layer);
}

template <typename Record> Record OnLayer(int layer)
{
    Record record;
    record.SetLayer(LayerName(layer));
    return record;
}

CQoDXFPoint Point(int layer, double x, double y)
{
    auto point = OnLayer<CQoDXFPoint>(layer);
    point.x = x;
    point.y = y;
    return point;
}

CQoDXFVertex Vertex(int layer, const CZqPoint &pt)
{
    auto vertex = OnLayer<CQoDXFVertex>(layer);
    vertex.x = pt.x;
    vertex.y = pt.y;
    return vertex;
}

// The flags value is the DXF polyline flag: 1 closes the last vertex back to the first, 0 leaves
// the line open. A closed outline therefore need not repeat its start point.
CQoDXFPolyline Polyline(int layer, int flags, const QList<CZqPoint> &points)
{
    auto polyline = OnLayer<CQoDXFPolyline>(layer);
    polyline.flags = flags;
    for (const CZqPoint &pt : points)
        polyline.AddVertex(Vertex(layer, pt));
    return polyline;
}

// Compares the axes separately, so the region is a square and not a circle: with tol 2.0, points
// 2.0 apart in both x and y meet although their distance is about 2.83.
bool Meets(const CZqPoint &a, const CZqPoint &b, double tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// The notch points the group records on the curve: records whose notch ID the curve lists
// and whose curve ID is the curve's.
QList<CZqPoint> NotchPointsOn(const CQoFileIOGroup &group, const CZqCurve &curve)
{
    // Keeps the order of the group's records, which need not be the order along the curve;
    // InsertIntoChain finds each place by itself.
    QList<CZqPoint> points;
    for (int i = 0; i < group.GetDaoKouNum(); ++i) {
        const tagQO_FILE_IO_DAO_KOU notch = group.GetStuDaoKou(i);
        if (notch.nCurveID == curve.GetID() && curve.m_notch.notchIds.contains(notch.nDaoKouID))
            points.append(notch.ptDaoKou);
    }
    return points;
}

// Makes pt a vertex of the chain, between the ends of the chain segment nearest to it, unless
// it is one already.
void InsertIntoChain(QList<CZqPoint> &chain, const CZqPoint &pt)
{
    for (const CZqPoint &vertex : chain) {
        if (vertex.x == pt.x && vertex.y == pt.y)
            return;
    }
    // A chain of one point has no segment to measure against, so it stays as it is.
    if (chain.size() < 2)
        return;
    int nearest = 0;
    double best = ZqGeom::PointSegmentDistance(pt.C2S(), chain[0].C2S(), chain[1].C2S());
    for (int i = 1; i + 1 < chain.size(); ++i) {
        const double d = ZqGeom::PointSegmentDistance(pt.C2S(), chain[i].C2S(), chain[i + 1].C2S());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // Segment i runs from chain[i] to chain[i + 1], so a point on the first segment becomes
    // chain[1]. The first and last vertices stay the ends, which CreateBlock relies on when it
    // drops the last one.
    chain.insert(nearest + 1, CZqPoint(pt.x, pt.y, 0.0));
}

double NotchPosition(const CZqCurve *notch)
{
    return notch->m_notch.dxfPosition;
}

// Lines of a text: split at every line feed (one inside a DXF value would end its line in the
// file), a carriage return just before it dropped.
QStringList TextLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Stops before the last line, which no line feed follows, so a carriage return at the very end
    // of the text is kept. An empty text gives one empty line.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].endsWith(QLatin1Char('\r')))
            lines[i].chop(1);
    }
    return lines;
}

} // namespace

// Each pass owns the block that CreateBlock hands over and deletes it at its end. The layer
// pointer is used without a test, so it must be set before.
int CQoFileIODXF::DoSaveFileDatas(const QString &path, int mode)
{
    CQoDXFDocument document;
    for (int i = 0; i < m_pFileIOLayer->GetGroupNum(); ++i) {
        const std::unique_ptr<CQoDXFBlock> block(CreateBlock(m_pFileIOLayer->GetGroupPtr(i), mode));
        const QString name = QStringLiteral("M%1").arg(i);
        // CreateBlock leaves the last text of the piece as the block name. It is replaced here, as
        // the INSERT refers to its block by name and two pieces may carry the same text.
        block->name = name;
        document.m_Blocks.AddBlock(*block);
        CQoDXFInsert insert;
        insert.blockName = name;
        document.m_Entities.AddInsert(insert);
    }
    return document.WriteFile(path);
}

// Builds a new block that the caller must delete. The group does not stay untouched: SortCurves
// may turn outer curves round in place, so a second call starts from the curves as the first one
// left them.
CQoDXFBlock *CQoFileIODXF::CreateBlock(CQoFileIOGroup *group, int mode)
{
    auto *block = new CQoDXFBlock;
    QList<CZqCurve *> notches;
    // With the bit clear the list stays empty and SortCurves only orders the outline. The notch
    // points below come from the group's records and are written in either case.
    if (mode & kSaveNotchCurves)
        GetAllDaoKou(notches, group);
    QList<CZqCurve *> outline;
    SortCurves(outline, notches, group);

    QList<CZqPoint> outlinePoints, turnPoints, notchPoints;
    // Joins the chains into one ring. If four sides flatten to two points each, dropping each last
    // point leaves four vertices, and flag 1 draws the closing side.
    for (CZqCurve *curve : outline) {
        QList<CZqPoint> chain;
        FlattenCurve(curve, chain, kFlattenTolerance);
        if (chain.isEmpty())
            continue;
        turnPoints.append(chain.first());
        const QList<CZqPoint> onCurve = NotchPointsOn(*group, *curve);
        // Must come before removeLast: a notch on the last segment needs that segment's end to
        // find its place.
        for (const CZqPoint &pt : onCurve)
            InsertIntoChain(chain, pt);
        notchPoints.append(onCurve);
        // In a closed outline this point is also the start of the next chain, up to
        // kJoinTolerance, so keeping it would double the vertex.
        chain.removeLast();
        outlinePoints.append(chain);
    }
    block->AddPolyline(Polyline(m_nOutlineID, 1, outlinePoints));
    for (const CZqPoint &pt : turnPoints)
        block->AddPoint(Point(m_nTurnPtID, pt.x, pt.y));
    for (const CZqPoint &pt : notchPoints)
        block->AddPoint(Point(m_nDaoKouID, pt.x, pt.y));

    // If the group has outer curves, the list now holds what SortCurves kept, in outline order.
    // The points are written as stored, without flattening.
    if (mode & kSaveNotchCurves) {
        for (const CZqCurve *notch : notches)
            block->AddPolyline(Polyline(m_nInnerLineID, 0, notch->m_ptArray));
    }
    for (int i = 0; i < group->GetDaKongNum(); ++i) {
        const CZqPoint hole = group->GetPtDaKong(i);
        block->AddPoint(Point(m_nDaKongID, hole.x, hole.y));
    }

    for (int i = 0; i < group->GetInternalCurvesNum(); ++i) {
        const CZqCurve *curve = group->GetInternalCurvePtr(i);
        const int layer = (curve->GetLineMode() & ZQ_LM_GRAIN) ? m_nBuWenID : m_nInnerLineID;
        const int n = curve->GetPtSize();
        // Two points become a LINE and more become an open POLYLINE, unless the longer curve has
        // the notch bit. A curve of fewer than two points is not written.
        if (n == 2) {
            auto line = OnLayer<CQoDXFLine>(layer);
            line.startX = curve->m_ptArray.at(0).x;
            line.startY = curve->m_ptArray.at(0).y;
            line.endX = curve->m_ptArray.at(1).x;
            line.endY = curve->m_ptArray.at(1).y;
            block->AddLine(line);
        } else if (n > 2 && !(curve->GetLineMode() & ZQ_LM_NOTCH)) {
            QList<CZqPoint> chain;
            FlattenCurve(curve, chain, kFlattenTolerance);
            block->AddPolyline(Polyline(layer, 0, chain));
        }
    }

    for (int i = 0; i < group->GetTextNum(); ++i) {
        const CZqText *text = group->GetText(i);
        const double r = text->GetAngle() * 0.0174532925;
        const double h = text->GetSize();
        double x = text->GetStartPt().x, y = text->GetStartPt().y;
        for (const QString &line : TextLines(text->GetText())) {
            auto record = OnLayer<CQoDXFText>(m_nTextID);
            record.x = x;
            record.y = y;
            record.angle = text->GetAngle();
            record.height = h;
            record.text = line;
            block->AddText(record);
            // Moves one text height at right angles to the baseline. With height 10, angle 0
            // lowers y by 10, while angle 90 raises x by 10 and leaves y in place, up to rounding.
            x += std::sin(r) * h;
            y -= std::cos(r) * h;
        }
        block->name = text->GetText();
    }
    return block;
}

// Collects pointers into the group, which stays the owner. They are in the order of the inner
// curves until SortCurves rearranges them.
void CQoFileIODXF::GetAllDaoKou(QList<CZqCurve *> &notches, CQoFileIOGroup *group)
{
    for (int i = 0; i < group->GetInternalCurvesNum(); ++i) {
        CZqCurve *curve = group->GetInternalCurvePtr(i);
        if (curve->GetLineMode() & ZQ_LM_NOTCH)
            notches.append(curve);
    }
}

// Chains the outer curves end to end, starting from curve 0 in its own direction. Each round takes
// the first unplaced curve that has an end near the open end, and turns it round if needed. It
// stops when none fits, so curves that do not connect are left out of outline. Example: after
// (0,0)-(10,0) and (10,0)-(10,10), a curve (0,10)-(10,10) is reversed and the open end becomes
// (0,10).
void CQoFileIODXF::SortCurves(QList<CZqCurve *> &outline, QList<CZqCurve *> &notches, CQoFileIOGroup *group)
{
    const int n = group->GetExternalCurvesNum();
    if (n == 0)
        return;
    QList<CZqCurve *> sortedNotches;
    QList<bool> placed(n, false);
    CZqCurve *first = group->GetExternalCurvePtr(0);
    outline.append(first);
    placed[0] = true;
    GetDKOnCurve(notches, sortedNotches, first, 0);
    CZqPoint end = GetCurEndPt(first);
    bool found = true;
    while (found) {
        found = false;
        for (int i = 1; i < n && !found; ++i) {
            if (placed[i])
                continue;
            CZqCurve *curve = group->GetExternalCurvePtr(i);
            // Both ends are read before a reversal: afterwards the old begin is the open end,
            // which is why end gets begin in that branch.
            const CZqPoint begin = GetCurBeginPt(curve), last = GetCurEndPt(curve);
            // Tested first, so a curve with both ends near the open end keeps its direction.
            if (Meets(end, begin, kJoinTolerance)) {
                GetDKOnCurve(notches, sortedNotches, curve, 0);
                end = last;
            } else if (Meets(end, last, kJoinTolerance)) {
                MakeReverseCurve(curve);
                // The positions on the notch curves still count from the old start, so the order
                // along the reversed curve is the descending one.
                GetDKOnCurve(notches, sortedNotches, curve, 1);
                end = begin;
            } else {
                continue;
            }
            outline.append(curve);
            placed[i] = true;
            found = true;
        }
    }
    // Drops notch curves not matched to a placed curve and leaves the rest in the order met along
    // the outline.
    notches = sortedNotches;
}

// Appends the notch curves that the curve lists by ID, ordered by dxfPosition: ascending, or
// descending when reversed is not 0. An ID without a notch curve is passed over, and of several
// with the same ID the first is taken.
void CQoFileIODXF::GetDKOnCurve(const QList<CZqCurve *> &notches, QList<CZqCurve *> &out, CZqCurve *curve,
                                int reversed)
{
    if (curve->m_notch.notchIds.isEmpty() || notches.isEmpty())
        return;
    QList<CZqCurve *> taken;
    for (int id : curve->m_notch.notchIds) {
        for (CZqCurve *notch : notches) {
            if (notch->m_notch.dxfNotchId == id) {
                taken.append(notch);
                break;
            }
        }
    }
    // An exchange sort of neighbours keeps equal positions in their order.
    for (qsizetype i = 1; i < taken.size(); ++i) {
        // Runs from the back, so each pass carries the smallest remaining position forward: 30,
        // 10, 20 becomes 10, 30, 20 and then 10, 20, 30. With reversed the largest moves forward
        // instead.
        for (qsizetype j = taken.size() - 1; j >= i; --j) {
            const double a = NotchPosition(taken[j - 1]), b = NotchPosition(taken[j]);
            if (reversed ? b > a : b < a)
                taken.swapItemsAt(j - 1, j);
        }
    }
    out.append(taken);
}

// Sorts the curve values themselves by ascending position, so a swap copies whole curves, and a
// pointer into the list may afterwards refer to another notch.
void CQoFileIODXF::BubbleSortDaoKou(QList<CZqCurve> &notches)
{
    for (qsizetype i = 1; i < notches.size(); ++i) {
        for (qsizetype j = notches.size() - 1; j >= i; --j) {
            if (notches[j].m_notch.dxfPosition < notches[j - 1].m_notch.dxfPosition) {
                CZqCurve swap(CZqCurve::StyleSmooth, 0, 1.0, 0);
                swap = notches[j - 1];
                notches[j - 1] = notches[j];
                notches[j] = swap;
            }
        }
    }
}

// Appends the outer curves named in a string such as "(2)(0)" in that order, turned so that they
// run on from one another. An outline that is empty on entry stays empty.
void CQoFileIODXF::AddSortCurves(QList<CZqCurve *> &outline, const QString &indices, CQoFileIOGroup *group)
{
    if (outline.isEmpty())
        return;
    QList<CZqCurve *> chain;
    static const QRegularExpression kIndex(QStringLiteral("\\((-?\\d+)\\)"));
    for (auto it = kIndex.globalMatch(indices); it.hasNext();) {
        const int i = it.next().captured(1).toInt();
        // Drops numbers outside the list, such as the -1 that the pattern lets through.
        if (i >= 0 && i < group->GetExternalCurvesNum())
            chain.append(group->GetExternalCurvePtr(i));
    }
    const auto meets = [](const CZqPoint &a, const CZqPoint &b) {
        return std::fabs(a.x - b.x) < kJoinTolerance && std::fabs(a.y - b.y) < kJoinTolerance;
    };
    for (qsizetype k = 0; k < chain.size(); ++k) {
        CZqCurve *curve = chain[k];
        if (k == 0 && chain.size() > 1) {
            const CZqCurve *next = chain[1];
            const bool beginMeets = meets(GetCurBeginPt(curve), GetCurBeginPt(next)) ||
                                    meets(GetCurBeginPt(curve), GetCurEndPt(next));
            const bool endMeets = meets(GetCurEndPt(curve), GetCurBeginPt(next)) ||
                                  meets(GetCurEndPt(curve), GetCurEndPt(next));
            // The first curve has to end where the second lies. If only its begin touches the
            // second it is turned; if both ends touch, it keeps its direction.
            if (beginMeets && !endMeets)
                MakeReverseCurve(curve);
        } else if (k > 0) {
            // Here outline.last() is the curve appended in the pass before, already turned.
            const CZqPoint end = GetCurEndPt(outline.last());
            if (meets(GetCurEndPt(curve), end) && !meets(GetCurBeginPt(curve), end))
                MakeReverseCurve(curve);
        }
        outline.append(curve);
    }
}

// Writes the flattened curve to out with the notch shapes put in place of the stretches they
// cover. The copying moves forward along the curve, so notches must come in ascending order of
// position, as BubbleSortDaoKou leaves them.
void CQoFileIODXF::UnitCurDK(const QList<CZqCurve> &notches, const CZqCurve &curve, QList<CZqPoint> &out)
{
    FlattenCurve(&curve, out, kFlattenTolerance);
    if (notches.isEmpty())
        return;
    // GetIndexNew searches a curve, so the flattened points move into a temporary one and out is
    // filled again from it.
    CZqCurve work(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const CZqPoint &pt : out)
        work.m_ptArray.append(pt);
    out.clear();
    const int n = work.GetPtSize();
    // Where on the work curve a notch curve begins (its first point) and ends (its last).
    auto placeOf = [&](const CZqCurve &notch, int index) {
        const int at = work.GetIndexNew(notch.GetPoint(index), 1.0);
        // A point not found on the work curve counts as index 0.
        return at < 0 ? 0 : at;
    };
    int next = 0;
    for (qsizetype k = 0; k < notches.size(); ++k) {
        const CZqCurve &notch = notches[k];
        const int begin = placeOf(notch, 0);
        // A first notch within 1.0 of the start gets no leading points, so out begins with the
        // notch itself. A later notch copies the points up to and including its begin.
        if (k > 0 || std::fabs(notch.m_notch.dxfPosition) > 1.0) {
            for (int i = next; i <= begin && i < n; ++i)
                out.append(work.m_ptArray.at(i));
        }
        for (int i = notch.GetPtSize() - 1; i >= 0; --i)
            out.append(notch.m_ptArray.at(i));
        // Continues behind the vertex where the notch ends, so the vertices it spans are left out.
        next = placeOf(notch, notch.GetPtSize() - 1) + 1;
    }
    for (int i = next; i < n; ++i)
        out.append(work.m_ptArray.at(i));
    // A notch at the very end may leave the loop above nothing to copy, so the last vertex is
    // added here. On a length of 100, position 99.95 counts as the end and 99.8 does not.
    if (std::fabs(notches.last().m_notch.dxfPosition - GetCurveLength(&curve)) <= 0.1 && n > 0)
        out.append(work.m_ptArray.last());
}

// Changes the group's own curve, so other holders of the pointer see the new direction too.
void CQoFileIODXF::MakeReverseCurve(CZqCurve *curve)
{
    CurvePtSwap(curve);
    curve->MarkChanged();
}
