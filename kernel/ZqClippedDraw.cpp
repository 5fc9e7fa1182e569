/*
 * Collects pieces of elements in any order and draws them in one pass. The Take methods only
 * append to a shared list. Draw sorts that list so that an element's pieces become neighbours,
 * merges a curve's runs, asks the caller's order once for each element and then paints by that
 * order.
 */
#include "ZqClippedDraw.h"

#include "CZqCurve.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

void ZqClippedDraw::Take(const ZqNearSearch::Entry &entry)
{
    m_pieces.push_back({entry.element, entry.kind, entry.first, entry.last});
}

void ZqClippedDraw::TakeWhole(const ZqNearSearch::Item &item)
{
    m_pieces.push_back({item.element, item.kind});
}

void ZqClippedDraw::TakeNear(const ZqNearSearch::Entry &entry, const ZqBoxMask &near, double pixelsPerUnit)
{
    const auto *curve = entry.kind == ZQ_KIND_CURVE ? static_cast<const CZqCurve *>(entry.element) : nullptr;
    // A run without a segment or beyond the vertices cannot be walked below, so such an entry is
    // taken as it stands.
    if (!curve || !curve->DrawsStraightLines() || entry.first < 0 || entry.last <= entry.first ||
        entry.last >= curve->GetPtSize())
        return Take(entry);
    const ZqList<CZqPoint> &pts = curve->m_ptArray;
    const double lineReach = curve->LineReach().At(pixelsPerUnit);
    const int lastVertex = curve->GetPtSize() - 1;
    int start = -1;
    for (int k = entry.first; k < entry.last; ++k) {
        const CZqPoint &a = pts[k], &b = pts[k + 1];
        double reach = lineReach;
        // The curve's first and last segments may carry end marks that reach further than the
        // line, so the widest reach counts there.
        if (k == 0 || k + 1 == lastVertex)
            reach = std::max({reach, curve->EndMarkReach(k).At(pixelsPerUnit),
                              curve->EndMarkReach(k + 1).At(pixelsPerUnit)});
        const bool meets =
            near.Meets(QRectF(QPointF(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach),
                              QPointF(std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach)));
        if (meets && start < 0) {
            start = k;
        } else if (!meets && start >= 0) {
            // Segment k misses, so the run ends at its first vertex: when segments 2, 3 and 4 meet
            // and 5 does not, the piece is vertices 2 to 5.
            m_pieces.push_back({entry.element, entry.kind, start, k});
            start = -1;
        }
    }
    // A run still open at the entry's end has no missing segment to close it.
    if (start >= 0)
        m_pieces.push_back({entry.element, entry.kind, start, entry.last});
}

void ZqClippedDraw::Draw(QPainter *painter, const ZqNearSearch::Order &order)
{
    // Each element's pieces side by side, a curve's in vertex order.
    std::sort(m_pieces.begin(), m_pieces.end(), [](const Piece &a, const Piece &b) {
        // std::less orders unrelated pointers consistently, which plain < does not promise.
        if (a.element != b.element)
            return std::less<const CZqBase *>()(a.element, b.element);
        return std::pair(a.first, a.last) < std::pair(b.first, b.last);
    });
    struct Drawn
    {
        qint64 order;
        ZqNearSearch::Item item;
        // Positions rather than pointers, since runs keeps growing and may move while these are
        // filled in.
        size_t runsBegin;
        size_t runsEnd;
    };
    std::vector<std::pair<int, int>> runs;
    std::vector<Drawn> drawn;
    for (size_t i = 0; i < m_pieces.size();) {
        const ZqNearSearch::Item item{m_pieces[i].element, m_pieces[i].kind};
        const size_t runsBegin = runs.size();
        for (; i < m_pieces.size() && m_pieces[i].element == item.element; ++i) {
            const Piece &piece = m_pieces[i];
            if (piece.first < 0)
                continue;
            // Runs 2 to 5 and 5 to 8 share vertex 5 and become 2 to 8; 2 to 5 and 6 to 8 stay
            // apart, as the segment between them was not taken.
            if (runs.size() > runsBegin && piece.first <= runs.back().second)
                runs.back().second = std::max(runs.back().second, piece.last);
            else
                runs.emplace_back(piece.first, piece.last);
        }
        drawn.push_back({order(item), item, runsBegin, runs.size()});
    }
    std::sort(drawn.begin(), drawn.end(), [](const Drawn &a, const Drawn &b) { return a.order < b.order; });
    for (const Drawn &d : drawn) {
        if (d.item.kind != ZQ_KIND_CURVE)
            d.item.element->Draw(painter, 1.0, ZQRECT{});
        else
            static_cast<CZqCurve *>(d.item.element)
                ->DrawRuns(painter, std::span(runs).subspan(d.runsBegin, d.runsEnd - d.runsBegin));
    }
}
