#include "RatioReporter.h"

#include <cstdio>

RatioReporter::RatioReporter(std::vector<std::pair<std::string, std::string>> ratios)
    : m_ratios(std::move(ratios))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0)
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (same run):\n");
    for (const auto &[measured, baseline] : m_ratios) {
        const auto top = m_times.find(measured);
        const auto bottom = m_times.find(baseline);
        if (top == m_times.end() || bottom == m_times.end() || bottom->second <= 0.0)
            continue;
        std::printf("  %-28s / %-28s = %5.2f\n", measured.c_str(), baseline.c_str(),
                    top->second / bottom->second);
    }
    std::fflush(stdout);
}
