#include "TimeText.h"
#include "ColumnRules.h"

#include <gtest/gtest.h>

TEST(TimeText, LocalTimeTextHasNoLeadingZeros)
{
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))), QStringLiteral("2026-3-7 9:5:3"));
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9))), QStringLiteral("2026-1-5 8:3:9"));
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("2026-12-31 23:59:0"));
}

TEST(TimeText, ReadsTheTextsCallersPass)
{
    const QDateTime morning(QDate(2026, 3, 7), QTime(9, 5, 3));
    const struct
    {
        const char *text;
        QDateTime time;
    } cases[] = {{"2026-3-7 9:5:3", morning},
                 {"2026-03-07 09:05:03", morning},
                 {"2026/03/07T09:05:03.000", morning},
                 {"2026-03-07", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
                 {"2026-3-7 9:5", QDateTime(QDate(2026, 3, 7), QTime(9, 5))},
                 {"2026-2-30 1:1:1", QDateTime()},
                 {"2026-3-7 25:0:0", QDateTime()},
                 {"yesterday", QDateTime()},
                 {"", QDateTime()}};
    for (const auto &c : cases)
        EXPECT_EQ(parseTimeText(QString::fromUtf8(c.text)), c.time) << c.text;
}

TEST(ColumnRules, NamesTellTimesAndFlags)
{
    const struct
    {
        const char *column;
        bool time;
        bool flag;
    } cases[] = {{"tMakeDate", true, false},    {"tdeletetime", true, false}, {"bIsDelete", false, true},
                 {"b1", false, true},           {"bisdelete", false, true},   {"cName", false, false},
                 {"iTimeLength", false, false}, {"MID", false, false},        {"total", true, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(isTimeColumn(QString::fromUtf8(c.column)), c.time) << c.column;
        EXPECT_EQ(isFlagColumn(QString::fromUtf8(c.column)), c.flag) << c.column;
    }
}

TEST(ColumnRules, TextsBecomeTypedValues)
{
    QVariant value;
    QString error;
    ASSERT_TRUE(textForColumn(QStringLiteral("tStartTime"), QStringLiteral("2026-3-7 9:5:3"), value, error));
    EXPECT_EQ(value.toDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    ASSERT_TRUE(textForColumn(QStringLiteral("bIsDelete"), QStringLiteral("1"), value, error));
    EXPECT_EQ(value, QVariant(1));
    ASSERT_TRUE(textForColumn(QStringLiteral("bIsDelete"), QStringLiteral("false"), value, error));
    EXPECT_EQ(value, QVariant(0));
    ASSERT_TRUE(textForColumn(QStringLiteral("cName"), QStringLiteral("2026-3-7"), value, error));
    EXPECT_EQ(value, QVariant(QStringLiteral("2026-3-7")));
    EXPECT_FALSE(textForColumn(QStringLiteral("tStartTime"), QStringLiteral("soon"), value, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(textForColumn(QStringLiteral("bIsDelete"), QStringLiteral("yes"), value, error));
}
