// CZqLayer: the changes its arrays and elements report, the id table, the search index kept
// up to date element by element, and the drawing order.
#include "CZqLayer.h"

namespace {

// Pending elements beyond this share of the drawing make a fresh build of the index cheaper.
constexpr int kRebuildShare = 4;
constexpr int kRebuildMinimum = 64;

// Rank of each kind in the drawing order.
int KindRank(int kind)
{
    switch (kind) {
    case ZQ_KIND_PART:
        return 0;
    case ZQ_KIND_RECT:
        return 1;
    case ZQ_KIND_CIRCLE:
        return 2;
    case ZQ_KIND_ARC:
        return 3;
    case ZQ_KIND_ELLIPSE:
        return 4;
    case ZQ_KIND_CURVE:
        return 5;
    case ZQ_KIND_TEXT:
        return 6;
    default:
        return 7;
    }
}

} // namespace

int CZqLayer::IdOf(const ZqTracked *item)
{
    if (item->TrackLink().kind == ZQ_KIND_GROUP)
        return static_cast<const CQoGroup *>(item)->GetID();
    return static_cast<const CZqBase *>(item)->GetID();
}

void CZqLayer::OnEntered(ZqTracked *item)
{
    TakeSearchAhead();
    ++m_nChangeCount;
    m_ids.Insert(item->TrackLink().kind, IdOf(item), item);
    if (item->TrackLink().kind == ZQ_KIND_GROUP)
        return;
    if (m_nBulk > 0)
        m_bSearchStale = true;
    else
        AddPending(item);
}

void CZqLayer::OnLeaving(ZqTracked *item)
{
    TakeSearchAhead();
    ++m_nChangeCount;
    m_ids.Erase(item->TrackLink().kind, IdOf(item), item);
    if (item->TrackLink().kind == ZQ_KIND_GROUP)
        return;
    DropPending(item);
    // The element dies next: its entries go now, or with the fresh build a bulk change ends in.
    if (m_nBulk > 0)
        m_bSearchStale = true;
    else if (!m_bSearchStale)
        m_search.Remove(static_cast<CZqBase *>(item));
}

void CZqLayer::OnTouched(ZqTracked *item, bool geometry)
{
    TakeSearchAhead();
    ++m_nChangeCount;
    if (geometry && item->TrackLink().kind != ZQ_KIND_GROUP && m_nBulk == 0)
        AddPending(item);
}

void CZqLayer::OnStateTouched(ZqTracked *)
{
    ++m_nChangeCount;
    ++m_nShowChanges;
}

void CZqLayer::OnIdChanging(ZqTracked *item, int oldId, int newId)
{
    ++m_nChangeCount;
    m_ids.Erase(item->TrackLink().kind, oldId, item);
    m_ids.Insert(item->TrackLink().kind, newId, item);
}

void CZqLayer::AddPending(ZqTracked *item)
{
    ZqTracked::Link &link = item->TrackLink();
    if (link.pending >= 0 || m_bSearchStale)
        return;
    link.pending = int(m_pending.size());
    m_pending.push_back(item);
}

void CZqLayer::DropPending(ZqTracked *item)
{
    ZqTracked::Link &link = item->TrackLink();
    if (link.pending < 0)
        return;
    ZqTracked *last = m_pending.back();
    m_pending[size_t(link.pending)] = last;
    last->TrackLink().pending = link.pending;
    m_pending.pop_back();
    link.pending = -1;
}

int CZqLayer::ElementCount() const
{
    return m_parts.GetSize() + m_rects.GetSize() + m_circles.GetSize() + m_arcs.GetSize() +
           m_ellipses.GetSize() + m_curves.GetSize() + m_texts.GetSize();
}

bool CZqLayer::SearchWantsRebuild() const
{
    const int pending = int(m_pending.size());
    return m_bSearchStale || (pending > kRebuildMinimum && pending * kRebuildShare > ElementCount());
}

void CZqLayer::TakeSearchAhead()
{
    if (m_searchAhead.valid())
        m_searchAhead.get();
}

void CZqLayer::BuildSearchAhead()
{
    TakeSearchAhead();
    if (!SearchWantsRebuild())
        return;
    for (ZqTracked *item : m_pending)
        item->TrackLink().pending = -1;
    m_pending.clear();
    m_bSearchStale = false;
    m_searchAhead = std::async(std::launch::async, [this, items = AllItems()] { m_search.Rebuild(items); });
}

const ZqNearSearch &CZqLayer::Search()
{
    TakeSearchAhead();
    if (SearchWantsRebuild()) {
        for (ZqTracked *item : m_pending)
            item->TrackLink().pending = -1;
        m_pending.clear();
        m_search.Rebuild(AllItems());
        m_bSearchStale = false;
        return m_search;
    }
    for (ZqTracked *item : m_pending) {
        item->TrackLink().pending = -1;
        m_search.Update({static_cast<CZqBase *>(item), item->TrackLink().kind});
    }
    m_pending.clear();
    return m_search;
}

qint64 CZqLayer::DrawOrder(const ZqNearSearch::Item &item) const
{
    const int slot = WithArray(*this, item.kind, -1, [&item](const auto &array) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(array[0])>>;
        return array.IndexOf(static_cast<const T *>(static_cast<const ZqTracked *>(item.element)));
    });
    return (qint64(KindRank(item.kind)) << 32) | quint32(slot);
}

ZqNearSearch::Order CZqLayer::SearchOrder() const
{
    return [this](const ZqNearSearch::Item &item) { return DrawOrder(item); };
}

QList<ZqNearSearch::Entry> CZqLayer::GetSearchEntries()
{
    return Search().Entries();
}
