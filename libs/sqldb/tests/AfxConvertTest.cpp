/*
 * Pins down the text and number conversions with tables of inputs and expected results. Each row
 * runs through the same check, and the streamed input names the row that failed. The rows
 * concentrate on malformed and extreme input, where the results are conventions that callers may
 * depend on.
 */
#include "AfxConvert.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <climits>
#include <cmath>

TEST(AfxConvert, AtoIReadsLeadingInteger)
{
    // Reading stops at the first character that does not fit, so "\t 3.9" gives 3, and a second
    // sign leaves no number at all. Values out of range are held at INT_MAX or INT_MIN; the last
    // two rows are the limits themselves.
    const struct
    {
        const char *text;
        int value;
    } cases[] = {{"42", 42},
                 {"  -17abc", -17},
                 {"+8", 8},
                 {"abc", 0},
                 {"", 0},
                 {"\t 3.9", 3},
                 {"--1", 0},
                 {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN},
                 {"2147483647", INT_MAX},
                 {"-2147483648", INT_MIN}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxAtoI(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(AfxConvert, AtoFReadsLeadingReal)
{
    // Words such as "inf" and "nan" and hexadecimal forms must give 0, although C's strtod accepts
    // them. An exponent without digits is ignored, so "2e+x" is 2, and a comma ends the number, so
    // "3,5" is 3.
    const struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"1.5", 1.5},  {" -2.25e2x", -225.0}, {"abc", 0.0},           {"", 0.0},       {"3,5", 3.0},
        {".5", 0.5},   {"inf", 0.0},          {"-INFINITY", 0.0},     {"nan", 0.0},    {"0x1p3", 0.0},
        {"0x10", 0.0}, {"1e", 1.0},           {"2e+x", 2.0},          {"-.5e1", -5.0}, {"7.", 7.0},
        {".", 0.0},    {"+-1", 0.0},          {"\xe3\x80\x80 4", 4.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(AfxAtoF(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_DOUBLE_EQ(AfxAtoF(QStringLiteral("12中")), 12.0);
    // Overflow gives infinity, not 0 or the largest finite value.
    EXPECT_EQ(AfxAtoF(QStringLiteral("1e999")), HUGE_VAL);
}

TEST(AfxConvert, IToBIsOneOnlyForOne)
{
    // Differs from C++'s conversion to bool, where 2 and -1 would count as true.
    EXPECT_EQ(AfxIToB(1), 1);
    EXPECT_EQ(AfxIToB(2), 0);
    EXPECT_EQ(AfxIToB(0), 0);
    EXPECT_EQ(AfxIToB(-1), 0);
}

TEST(AfxConvert, CheckCStrIsNum)
{
    // An empty text counts as a number. A lone "-" or "." does not, yet "-." does; exponents,
    // commas and a second dot are refused.
    const struct
    {
        const char *text;
        int number;
    } cases[] = {{"", 1},   {"-", 0},  {"7", 1},   {".", 0},   {"-.", 1},  {"12", 1},    {"-1.5", 1},
                 {"1.", 1}, {".5", 1}, {"1e5", 0}, {"1,5", 0}, {"--1", 0}, {"1.2.3", 0}, {"x", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxCheckCStrIsNum(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(AfxConvert, DToStrRoundsAndDropsZeros)
{
    // Three decimals at most, then trailing zeros and a bare dot go: 1234.5678 gives "1234.568"
    // and 3.0 gives "3". The sign survives rounding to zero, hence "-0".
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{2.5, "2.5"}, {3.0, "3"},      {0.12349, "0.123"},
                 {10.0, "10"}, {-0.0004, "-0"}, {1234.5678, "1234.568"}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxDToStr(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(AfxConvert, CStrClearZero)
{
    // Zeros are dropped only behind a dot, so "100" stays whole. Trailing dots go too: "0.."
    // becomes "0", and ".000" leaves nothing.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {{"100", "100"}, {"1.500", "1.5"}, {"2.000", "2"}, {"0..", "0"}, {"0.0", "0"}, {".000", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxCStrClearZero(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(AfxConvert, TimeFormatCompletesMonths)
{
    // With first set to 1 a year and month get day 01, with 0 the last day of that month, 29 for
    // the leap year 2012. A full date comes back unchanged under both settings. "ab-cd" shows that
    // the parts are not checked to be digits.
    const struct
    {
        const char *date;
        int first;
        const char *result;
    } cases[] = {{"2012-02", 0, "2012-02-29"},
                 {"2011-02", 0, "2011-02-28"},
                 {"2011-04", 1, "2011-04-01"},
                 {"2011-04", 0, "2011-04-30"},
                 {"2011-01", 0, "2011-01-31"},
                 {"2011-04-15", 0, "2011-04-15"},
                 {"2011-04-15", 1, "2011-04-15"},
                 {"201104", 0, ""},
                 {"-2011", 1, ""},
                 {"ab-cd", 0, "ab-cd-28"}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxTimeFormat(QString::fromUtf8(c.date), c.first), QString::fromUtf8(c.result)) << c.date;
}

TEST(AfxConvert, GuidTextIsUpperCaseWithoutBraces)
{
    const QString first = AfxGuidToString();
    // Anchored at both ends, so braces or lower-case digits would fail the match.
    const QRegularExpression shape(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, AfxGuidToString());
}
