#include "Kilobytes.h"

#include <gtest/gtest.h>

TEST(Kilobytes, AStartedKilobyteCountsWhole)
{
    const struct
    {
        qint64 bytes;
        qint64 kilobytes;
    } cases[] = {
        {0, 0},
        {1, 1},
        {1023, 1},
        {1024, 1},
        {1025, 2},
        {100 * 1024, 100},
        {100 * 1024 + 1, 101},
        {qint64(5) * 1024 * 1024 * 1024, qint64(5) * 1024 * 1024},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KilobytesRoundedUp(c.bytes), c.kilobytes) << c.bytes;
}
