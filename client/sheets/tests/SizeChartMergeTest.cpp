#include "SizeChartMerge.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A chart side written as "position=value,..." in order, e.g. "胸围=50,腰围=40".
QList<QVariantMap> chart(const QString &text)
{
    QList<QVariantMap> lines;
    int serial = 0;
    for (const QString &line : text.split(u',', Qt::SkipEmptyParts))
        lines << QVariantMap{{u"cPositionCN"_s, line.section(u'=', 0, 0)},
                             {u"1"_s, line.section(u'=', 1)},
                             {u"iSerialNo"_s, ++serial}};
    return lines;
}

QString text(const QList<QVariantMap> &lines)
{
    QStringList parts;
    int serial = 0;
    for (const QVariantMap &line : lines) {
        EXPECT_EQ(line.value(u"iSerialNo"_s).toInt(), ++serial) << "renumbered";
        parts << line.value(u"cPositionCN"_s).toString() + u"="_s + line.value(u"1"_s).toString();
    }
    return parts.join(u',');
}

TEST(SizeChartMerge, EachLineTakesTheSideThatChangedItAndLinesChangedBothWaysRefuse)
{
    const struct
    {
        const char *base;
        const char *mine;
        const char *theirs;
        const char *merged; // nullptr: no merge
    } cases[] = {
        {"A=1,B=2", "A=1,B=2", "A=5,B=2", "A=5,B=2"},         // only they changed
        {"A=1,B=2", "A=1,B=7", "A=5,B=2", "A=5,B=7"},         // apart
        {"A=1,B=2", "A=5,B=2", "A=5,B=2", "A=5,B=2"},         // the same change twice
        {"A=1,B=2", "A=6,B=2", "A=5,B=2", nullptr},           // one line two ways
        {"A=1,B=2", "A=1,N=9,B=2", "A=5,B=2", "A=5,N=9,B=2"}, // my line after the one it follows
        {"A=1,B=2", "N=9,A=1,B=2", "A=1,B=2,C=3", "N=9,A=1,B=2,C=3"},
        {"A=1,B=2", "A=1", "A=1,B=2,C=3", "A=1,C=3"}, // my removal, their addition
        {"A=1,B=2", "A=1,B=7", "A=1", nullptr},       // they removed what I changed
        {"A=1,B=2", "A=1", "A=1,B=8", nullptr},       // I removed what they changed
        {"A=1,B=2", "A=1,B=2", "B=2,A=1", "B=2,A=1"}, // their order
        {"A=1,A=2", "A=1,A=3", "A=1,A=2", nullptr},   // a position named twice
    };
    for (const auto &c : cases) {
        const std::optional<QList<QVariantMap>> merged =
            SizeChartMerge::Merge(chart(QString::fromUtf8(c.base)), chart(QString::fromUtf8(c.mine)),
                                  chart(QString::fromUtf8(c.theirs)));
        SCOPED_TRACE(std::string(c.mine) + " / " + c.theirs);
        if (!c.merged) {
            EXPECT_FALSE(merged.has_value());
            continue;
        }
        ASSERT_TRUE(merged.has_value());
        EXPECT_EQ(text(*merged), QString::fromUtf8(c.merged));
    }
}

TEST(SizeChartMerge, ValuesCompareAsTheChartShowsThem)
{
    // Read as texts, edited as numbers, a size column not yet filled in: unchanged all the same.
    const QList<QVariantMap> base{{{u"cPositionCN"_s, u"A"_s}, {u"1"_s, u"50"_s}}};
    const QList<QVariantMap> mine{{{u"cPositionCN"_s, u"A"_s}, {u"1"_s, 50}, {u"2"_s, QString()}}};
    const QList<QVariantMap> theirs{{{u"cPositionCN"_s, u"A"_s}, {u"1"_s, u"49"_s}}};
    const std::optional<QList<QVariantMap>> merged = SizeChartMerge::Merge(base, mine, theirs);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->value(0).value(u"1"_s).toString(), u"49"_s);
}

} // namespace
