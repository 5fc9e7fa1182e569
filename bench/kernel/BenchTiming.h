// Medians of repeated timings, and the ratio counters the kernel benchmarks print: each check
// times its subject and its baseline in the same run.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <utility>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The value below which the share p (0..1) of the values lie.
inline double Percentile(std::vector<double> values, double p)
{
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size())));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

// Microseconds one call of fn takes, as the median of reps calls.
template <typename Fn> double MedianMicros(int reps, Fn fn)
{
    std::vector<double> times;
    times.reserve(size_t(reps));
    for (int i = 0; i < reps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn(i);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return Median(times);
}

// Medians of baseline(i) and subject(i) measured turn about, so a machine whose load changes
// during the run weighs on both alike; prepare(i) runs untimed before each subject(i).
template <typename Baseline, typename Prepare, typename Subject>
std::pair<double, double> InterleavedMedians(int reps, Baseline baseline, Prepare prepare, Subject subject)
{
    std::vector<double> base, subj;
    for (int i = 0; i < reps; ++i) {
        base.push_back(MedianMicros(1, [&](int) { baseline(i); }));
        prepare(i);
        subj.push_back(MedianMicros(1, [&](int) { subject(i); }));
    }
    return {Median(base), Median(subj)};
}

// Reports subject and baseline medians and their ratio.
inline void ReportRatio(benchmark::State &state, double subjectMicros, double baselineMicros)
{
    state.counters["subject_us"] = subjectMicros;
    state.counters["baseline_us"] = baselineMicros;
    state.counters["ratio"] = baselineMicros > 0.0 ? subjectMicros / baselineMicros : 0.0;
}
