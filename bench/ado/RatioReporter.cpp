/*
 * Collects times while the benchmarks report and prints the ratios at the end, when both sides of
 * each pair are known.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

RatioReporter::RatioReporter(std::vector<std::pair<std::string, std::string>> ratios)
    : m_ratios(std::move(ratios))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Skips failed runs and the aggregate rows that repetitions add. The time is in the run's
        // own unit, so both benchmarks of a pair must use the same one.
        if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0)
            m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (same run):\n");
    // Takes a copy, as it sorts. Times 1, 2, 3, 10 give 2.5. An empty list is not allowed; m_times
    // holds none.
    const auto median = [](std::vector<double> times) {
        std::sort(times.begin(), times.end());
        const size_t half = times.size() / 2;
        return times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2.0;
    };
    for (const auto &[measured, baseline] : m_ratios) {
        const auto top = m_times.find(measured);
        const auto bottom = m_times.find(baseline);
        if (top == m_times.end() || bottom == m_times.end())
            continue;
        const auto [topLow, topHigh] = std::minmax_element(top->second.begin(), top->second.end());
        const auto [bottomLow, bottomHigh] =
            std::minmax_element(bottom->second.begin(), bottom->second.end());
        if (*bottomLow <= 0.0)
            continue;
        std::printf("  %-28s / %-28s = %5.2f", measured.c_str(), baseline.c_str(),
                    median(top->second) / median(bottom->second));
        // Times of 10 to 12 against 4 to 5 print (2.00-3.00): 10/5 and 12/4.
        if (top->second.size() > 1 || bottom->second.size() > 1)
            std::printf("  (%.2f-%.2f)", *topLow / *bottomHigh, *topHigh / *bottomLow);
        std::printf("\n");
    }
    std::fflush(stdout);
}
