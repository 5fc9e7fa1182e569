/*
 * Checks both directions of the date and time text conversion: parseDateTimeText() accepts several
 * spellings, while dateTimeText() writes one fixed form, to the second, from date, date-time or
 * text variants. Unusable input yields an invalid QDateTime on one side and an empty text on the
 * other.
 */
#include "DateTimeText.h"

#include <gtest/gtest.h>

using namespace qelvo::ado;

TEST(DateTimeTextTest, ReadsTheTextsCallersPass)
{
    const QDateTime morning(QDate(2026, 3, 7), QTime(9, 5, 3));
    // Month, day and time parts may have one or two digits; the year needs four. Digits beyond
    // milliseconds are cut, so .123456 gives 123 ms, while .25 means 250 ms. A date alone means
    // midnight, but a time needs hours and minutes.
    const struct
    {
        const char *text;
        QDateTime time;
    } cases[] = {{"2026-3-7 9:5:3", morning},
                 {"2026-03-07 09:05:03", morning},
                 {"  2026-03-07 09:05:03  ", morning},
                 {"2026/03/07T09:05:03.000", morning},
                 {"2026-03-07 09:05:03.25", QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 250))},
                 {"2026-03-07 09:05:03.123456", QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 123))},
                 {"2026-03-07", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
                 {"2026-03-07 ", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
                 {"2026-3-7 9:5", QDateTime(QDate(2026, 3, 7), QTime(9, 5))},
                 {"2026-03-07T", QDateTime()},
                 {"2026-03-07 09", QDateTime()},
                 {"2026-03-07 09:05:", QDateTime()},
                 {"2026-03-07 09:05:03.", QDateTime()},
                 {"2026-03-07 09:05:03 x", QDateTime()},
                 {"2026-2-30 1:1:1", QDateTime()},
                 {"2026-3-7 25:0:0", QDateTime()},
                 {"026-3-7", QDateTime()},
                 {"20261-3-7", QDateTime()},
                 {"2026-123-7", QDateTime()},
                 {"yesterday", QDateTime()},
                 {"", QDateTime()}};
    // Two invalid QDateTime objects compare equal, so the refused texts need no separate check.
    for (const auto &c : cases)
        EXPECT_EQ(parseDateTimeText(QString::fromUtf8(c.text)), c.time) << c.text;
}

TEST(DateTimeTextTest, WritesTheStoredForm)
{
    // Milliseconds are dropped, not rounded: 23:59:59.999 stays on 0999-12-31. A text of the
    // stored shape is still checked as a date, so 9999-99-99 99:99:99 gives an empty text.
    const struct
    {
        QVariant value;
        const char *text;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9)), "2026-01-05 08:03:09"},
        {QDateTime(QDate(999, 12, 31), QTime(23, 59, 59, 999)), "0999-12-31 23:59:59"},
        {QDate(2026, 3, 7), "2026-03-07 00:00:00"},
        {QStringLiteral("2026-03-07 09:05:03"), "2026-03-07 09:05:03"},
        {QStringLiteral("2026-3-7 9:5:3"), "2026-03-07 09:05:03"},
        {QStringLiteral("2026-02-30 09:05:03"), ""},
        {QStringLiteral("9999-99-99 99:99:99"), ""},
        {QStringLiteral("no time"), ""},
        {QVariant(12), ""},
        {QVariant(QMetaType::fromType<QDateTime>()), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateTimeText(c.value).toStdString(), std::string(c.text))
            << c.value.toString().toStdString();
}
