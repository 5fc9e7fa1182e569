#include "SizeRuns.h"

#include <algorithm>

void SizeRuns::set(int first, int last, double size)
{
    if (last < first)
        return;
    auto it = m_runs.upperBound(first);
    if (it != m_runs.begin() && std::prev(it).value().last >= first)
        --it;
    QList<std::pair<int, Run>> kept;
    while (it != m_runs.end() && it.key() <= last) {
        const int runFirst = it.key();
        const Run run = it.value();
        it = m_runs.erase(it);
        if (runFirst < first)
            kept.append({runFirst, Run{first - 1, run.size}});
        if (run.last > last)
            kept.append({last + 1, run});
    }
    for (const auto &[runFirst, run] : kept)
        m_runs.insert(runFirst, run);
    m_runs.insert(first, Run{last, size});
    m_summed = false;
}

double SizeRuns::size(int index, double defaultSize) const
{
    auto it = m_runs.upperBound(index);
    if (it == m_runs.begin())
        return defaultSize;
    --it;
    return index <= it.value().last ? it.value().size : defaultSize;
}

double SizeRuns::start(int index, double defaultSize) const
{
    sum();
    // The last run that begins before the index.
    const auto after = std::lower_bound(m_sums.cbegin(), m_sums.cend(), index,
                                        [](const Sum &sum, int at) { return sum.first < at; });
    double counted = 0;
    double sized = 0;
    if (after != m_sums.cbegin()) {
        const Sum &before = *std::prev(after);
        const Run &run = m_runs.value(before.first);
        const int inside = std::min(index - 1, run.last) - before.first + 1;
        counted = before.counted + inside;
        sized = before.sized + inside * run.size;
    }
    return sized + (double(index - 1) - counted) * defaultSize;
}

void SizeRuns::sum() const
{
    if (m_summed)
        return;
    m_sums.clear();
    m_sums.reserve(m_runs.size());
    double counted = 0;
    double sized = 0;
    for (auto it = m_runs.cbegin(); it != m_runs.cend(); ++it) {
        m_sums.append(Sum{it.key(), counted, sized});
        const int count = it.value().last - it.key() + 1;
        counted += count;
        sized += count * it.value().size;
    }
    m_summed = true;
}
