/*
 * Looks up field positions by name without regard to case, on an empty list, after a list of 46
 * names is assigned and again after it is cleared.
 */
#include "FieldNames.h"

#include <gtest/gtest.h>

using namespace qelvo::ado;

TEST(FieldNamesTest, FindsNamesWithoutRegardToCase)
{
    FieldNames names;
    EXPECT_EQ(names.indexOf(u"MID"), -1);
    QStringList list{QStringLiteral("MID"),  QStringLiteral("cName"), QStringLiteral("CNAME"),
                     QStringLiteral("名称"), QStringLiteral("Ärger"), QStringLiteral("tMakeDate")};
    // Six names stand before these forty, so col39 is found at 6 + 39 = 45.
    for (int i = 0; i < 40; ++i)
        list << QStringLiteral("col%1").arg(i);
    names.assign(list);
    // Case is ignored beyond ASCII too, as with Ärger, and a name must match in full: MI and MIDX
    // both give -1.
    const struct
    {
        const char16_t *name;
        int index;
    } cases[] = {
        {u"MID", 0},    {u"mid", 0},    {u"cname", 1}, // the first of equal names
        {u"CName", 1},  {u"名称", 3},   {u"äRGER", 4}, {u"TMAKEDATE", 5}, {u"col0", 6},
        {u"COL39", 45}, {u"col40", -1}, {u"", -1},     {u"MI", -1},       {u"MIDX", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names.indexOf(QStringView(c.name)), c.index) << QString::fromUtf16(c.name).toStdString();
    EXPECT_EQ(names.size(), 46);
    // Access by position still reaches the second of two equal names.
    EXPECT_EQ(names.at(2), QStringLiteral("CNAME"));
    names.clear();
    EXPECT_EQ(names.indexOf(u"MID"), -1);
}
