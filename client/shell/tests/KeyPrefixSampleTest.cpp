#include "KeyPrefixSample.h"

#include <gtest/gtest.h>

namespace {

QStringList numbered(const QString &start, int count, int width)
{
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << start + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
    return keys;
}

TEST(KeyPrefixSample, ThePrefixIsTheShortestWhoseRunsStayWithinTheWantedRows)
{
    QStringList letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters << QString(QLatin1Char(letter)) + QStringLiteral("key");
    const struct
    {
        const char *name;
        QStringList keys;
        double rowsPerKey;
        double wantedRows;
        int length;
    } cases[] = {
        {"no sample", {}, 100, 2000, 1},
        {"first letters apart", letters, 1, 1, 1},
        // f0000 to f0999 for ten rows each: runs of 100 keys from the third character.
        {"numbered codes", numbered(QStringLiteral("f"), 1000, 4), 10, 1000, 3},
        {"a long common start", numbered(QStringLiteral("style-2026-"), 1000, 3), 1, 10, 13},
        // a0 to a999: at four characters nearly every key runs alone, so three is kept.
        {"runs that cannot get short enough", numbered(QStringLiteral("a"), 1000, 0), 100, 10, 3},
    };
    for (const auto &test : cases)
        EXPECT_EQ(KeyPrefixSample::prefixLength(test.keys, test.rowsPerKey, test.wantedRows), test.length)
            << test.name;
}

} // namespace
