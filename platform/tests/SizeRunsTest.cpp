/*
 * Checks SizeRuns, which keeps sizes for ranges of indexes, against a plain array filled one index
 * at a time. The run counts show that later ranges split, trim or replace earlier ones, and that
 * setting the same range repeatedly does not pile up runs.
 */
#include "SizeRuns.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Both ends are included: {3, 5, 20} sets indexes 3, 4 and 5.
struct Set
{
    int first, last;
    double size;
};

// Sizes and starts after runs set in order, against the sum of the sizes one index at a time.
TEST(SizeRuns, SizesAndStartsFollowTheRunsSetLast)
{
    // In "inside splits", 4-6 cuts 1-10 into 1-3, 4-6 and 7-10, three runs. In the overlap case
    // 4-9 trims its neighbours to 1-3 and 10-12, again three.
    const struct
    {
        const char *label;
        std::vector<Set> sets;
        int runs;
    } cases[] = {
        {"none", {}, 0},
        {"one", {{3, 5, 20}}, 1},
        {"apart", {{2, 2, 30}, {6, 9, 5}}, 2},
        {"inside splits", {{1, 10, 20}, {4, 6, 2}}, 3},
        {"over replaces", {{4, 6, 2}, {1, 10, 20}}, 1},
        {"overlap left and right", {{1, 5, 20}, {8, 12, 30}, {4, 9, 7}}, 3},
        {"same again", {{1, 16384, 12}, {1, 16384, 12}, {1, 16384, 12}}, 1},
    };
    const double fallback = 10;
    for (const auto &c : cases) {
        SizeRuns runs;
        // Indexes count from 1, so slot 0 is unused; sets reaching past 20 are clipped below.
        std::vector<double> sizes(21, fallback);
        for (const Set &set : c.sets) {
            runs.set(set.first, set.last, set.size);
            for (int i = set.first; i <= std::min(set.last, 20); ++i)
                sizes[size_t(i)] = set.size;
        }
        EXPECT_EQ(runs.runCount(), c.runs) << c.label;
        double start = 0;
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(runs.size(i, fallback), sizes[size_t(i)]) << c.label << " size " << i;
            // A start is the sum of the sizes before the index, so index 1 starts at 0.
            EXPECT_EQ(runs.start(i, fallback), start) << c.label << " start " << i;
            start += sizes[size_t(i)];
        }
    }
}

TEST(SizeRuns, TenThousandRunsOfAllColumnsHoldOne)
{
    SizeRuns runs;
    for (int i = 0; i < 10000; ++i)
        runs.set(1, 16384, 12 + i % 3);
    EXPECT_EQ(runs.runCount(), 1);
    // The last set has i = 9999, and 9999 % 3 is 0, so each of the 16383 columns before this one
    // is 12 wide: 196596.
    EXPECT_EQ(runs.start(16384, 48), 16383 * double(12 + 9999 % 3));
    // One past the end of the run, so the fallback applies.
    EXPECT_EQ(runs.size(16385, 48), 48);
}

} // namespace
