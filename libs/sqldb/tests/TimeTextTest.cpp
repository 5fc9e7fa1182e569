#include "ColumnRules.h"
#include "OperationTimeText.h"

using qelvo::ado::FieldType;

#include <gtest/gtest.h>

TEST(TimeText, LocalTimeTextHasNoLeadingZeros)
{
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))), QStringLiteral("2026-3-7 9:5:3"));
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9))), QStringLiteral("2026-1-5 8:3:9"));
    EXPECT_EQ(localTimeText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("2026-12-31 23:59:0"));
}

TEST(ColumnRules, TextsBecomeValuesOfTheColumnsType)
{
    const QVariant morning = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
    const struct
    {
        FieldType type;
        const char *text;
        bool converts;
        QVariant value;
    } cases[] = {
        {FieldType::DateTime, "2026-3-7 9:5:3", true, morning},
        {FieldType::DateTime, "soon", false, {}},
        {FieldType::Flag, "1", true, 1},
        {FieldType::Flag, " 0 ", true, 0},
        {FieldType::Flag, "false", true, 0},
        {FieldType::Flag, "TRUE", true, 1},
        {FieldType::Flag, "yes", false, {}},
        {FieldType::Text, "2026-3-7", true, QStringLiteral("2026-3-7")},
        {FieldType::Text, "T9", true, QStringLiteral("T9")},
        {FieldType::Integer, "12", true, QStringLiteral("12")},
    };
    for (const auto &c : cases) {
        QVariant value;
        QString error;
        EXPECT_EQ(textForColumn(c.type, QStringLiteral("column"), QString::fromUtf8(c.text), value, error),
                  c.converts)
            << c.text;
        if (c.converts)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_TRUE(error.contains(QStringLiteral("column"))) << c.text;
    }
}
