/*
 * Keeps undo steps in a map ordered by snapshot number and, after each Put, erases from the lowest
 * number up until the held bytes fit the budget.
 */
#include "ZqUndoHistory.h"

ZqUndoHistory::ZqUndoHistory() : m_imageBytes(std::make_shared<std::atomic<qint64>>(0)) {}

void ZqUndoHistory::Put(int n, std::shared_ptr<const ZqUndoStep> step)
{
    m_steps[n] = std::move(step);
    while (m_steps.size() > 1 && HeldBytes() > m_budget) {
        auto oldest = m_steps.begin();
        // With 3, 4 and 5 held and 3 just put again, 4 goes first; the size check above guarantees
        // a next step.
        if (oldest->first == n)
            ++oldest;
        m_steps.erase(oldest);
    }
}

std::shared_ptr<const ZqUndoStep> ZqUndoHistory::Get(int n) const
{
    auto it = m_steps.find(n);
    return it == m_steps.end() ? nullptr : it->second;
}

void ZqUndoHistory::DropAbove(int n)
{
    m_steps.erase(m_steps.upper_bound(n), m_steps.end());
}

qint64 ZqUndoHistory::HeldBytes() const
{
    // An image shared by several steps is counted once here.
    qint64 n = m_imageBytes->load();
    for (const auto &[index, step] : m_steps)
        n += step->OwnBytes();
    return n;
}
