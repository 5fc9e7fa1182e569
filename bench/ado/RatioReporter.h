#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by the time of each named benchmark divided by the time of
// its baseline measured in the same run: with repetitions, the ratio of their medians and
// the widest and narrowest ratio any two repetitions give.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Pairs of benchmark function names: (measured, baseline).
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> ratios);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> m_ratios;
    std::map<std::string, std::vector<double>>
        m_times; // real time per iteration of each repetition, by function name
};
