/*
 * Checks the small records around the drawing elements and the conversion of lengths to and from
 * text. The record tests pin default values, what counts as equal, and what setters, resets and
 * deletions leave behind. The curve tests cover line flags, pen data and building a curve with an
 * end that still moves. The length tests run a table of texts through LenToPixel, then check
 * lenunit's display texts and read them back to the same length.
 */
#include "CZqColor.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqMeasure.h"
#include "QoDll.h"
#include "StruMatInfo.h"
#include "ZqRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(Records, ElementReferences)
{
    const QOELEMENTINFO none;
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.kind, -1);
    EXPECT_EQ(none.sub, -1);
    const QOELEMENTINFO a = GetInfoBy3Val(3, ZQ_KIND_CURVE, 5);
    // The plain 1 also pins the value of ZQ_KIND_CURVE. All three numbers count: the next line
    // differs only in the last one and is not equal.
    EXPECT_EQ(Is2InfoEqual(a, GetInfoBy3Val(3, 1, 5)), 1);
    EXPECT_EQ(Is2InfoEqual(a, GetInfoBy3Val(3, 1, 0)), 0);
    const StruInfoNColor c;
    EXPECT_EQ(c.color, 0xFFFFFFu);
    EXPECT_EQ(c.info.id, -1);
    const ST_PEN_INFO pen;
    EXPECT_EQ(pen.breakA, 1);
    EXPECT_EQ(pen.breakB, 1);
    EXPECT_EQ(pen.alpha, 10);
}

TEST(Records, MaterialRecordDefaultsAndIdentity)
{
    StruMatInfo m;
    EXPECT_EQ(m.GetText(0), QStringLiteral("-1"));
    for (int slot : {21, 28, 29, 30, 32, 36})
        EXPECT_EQ(m.GetText(slot), QStringLiteral("0")) << slot;
    EXPECT_EQ(m.GetText(34), QStringLiteral("1"));
    EXPECT_EQ(m.GetText(35), QStringLiteral("1"));
    EXPECT_EQ(m.GetText(2), QString());
    EXPECT_EQ(m.GetInt(24), 0);
    // Slot 24 holds a number, so setting a text there is ignored without an error and the text
    // stays empty.
    m.SetText(24, QStringLiteral("ignored"));
    EXPECT_EQ(m.GetText(24), QString());
    m.SetInt(47, 3);
    m.SetText(1, QStringLiteral("abc"));
    StruMatInfo other;
    other.SetText(1, QStringLiteral("ABC"));
    // The comparison respects case, so abc and ABC are different materials. The number set in slot
    // 47 on one side only does not stop the later match.
    EXPECT_FALSE(m.IsSameMaterial(other));
    other.SetText(1, QStringLiteral("abc"));
    EXPECT_TRUE(m.IsSameMaterial(other));
    m.ResetMatTextRecord();
    EXPECT_EQ(m.GetInt(47), 0);
    EXPECT_EQ(m.GetText(1), QString());
}

TEST(Records, MaterialRecordsAreDeletedByMarkNameAndType)
{
    // mark, material name, big type
    const char *const records[][3] = {{"7", "纽扣", "辅料"},
                                      {"7", "拉链", "辅料"},
                                      {"8", "纽扣", "辅料"},
                                      {"7", "全棉", "面料"},
                                      {"7", "纽扣", "面料"}};
    // Deleting changes the layer, so a fresh one is built whenever the full list is needed again.
    const auto layerOf = [&records] {
        auto layer = std::make_unique<CZqLayer>();
        for (const auto &record : records) {
            StruMatInfo info;
            info.SetText(StruMatInfo::kMark, QString::fromUtf8(record[0]));
            info.SetText(StruMatInfo::kMaterialName, QString::fromUtf8(record[1]));
            info.SetText(StruMatInfo::kBigType, QString::fromUtf8(record[2]));
            layer->GetStMatInfo().Add(info);
        }
        return layer;
    };
    // Joins the remaining records in their stored order, so a deletion that reorders the survivors
    // fails too.
    const auto left = [](CZqLayer &layer) {
        QStringList texts;
        for (const StruMatInfo &info : layer.GetStMatInfo())
            texts << info.GetText(StruMatInfo::kMark) + info.GetText(StruMatInfo::kMaterialName) +
                         info.GetText(StruMatInfo::kBigType);
        return texts.join(u',');
    };
    auto layer = layerOf();
    // Mark and name must both match, whatever the type: the first and last records go, while the
    // same name under mark 8 stays.
    EXPECT_EQ(layer->DelMatInfoByMatName(QStringLiteral("7"), QStringLiteral("纽扣")), 2);
    EXPECT_EQ(left(*layer), QStringLiteral("7拉链辅料,8纽扣辅料,7全棉面料"));
    layer = layerOf();
    EXPECT_EQ(layer->DelMatInfoFromMatType(QStringLiteral("7"), QStringLiteral("辅料")), 2);
    EXPECT_EQ(left(*layer), QStringLiteral("8纽扣辅料,7全棉面料,7纽扣面料"));
    // This goes on with the layer from the previous step, where two records of mark 7 are left.
    EXPECT_EQ(layer->DelMatInfoByMark(QStringLiteral("7")), 2);
    EXPECT_EQ(left(*layer), QStringLiteral("8纽扣辅料"));
    EXPECT_EQ(layer->DelMatInfoByMark(QStringLiteral("9")), 0) << "no record of that mark";
}

TEST(Records, LineModeReplaceAndClear)
{
    CZqCurve c;
    EXPECT_EQ(c.GetLineMode(), 1);
    c.SetLineMode(ZQ_LM_JB | ZQ_LM_OUTLINE, 1);
    c.SetLineMode(ZQ_LM_OUTLINE, 0);
    EXPECT_EQ(c.GetLineMode(), ZQ_LM_JB);
    // Clearing the last flag brings back 1, the mode of a new curve, rather than 0.
    c.SetLineMode(ZQ_LM_JB, 0);
    EXPECT_EQ(c.GetLineMode(), 1);
    c.SetLineProptyState(1, 0x123, 1.5, ZQ_LM_TOPSTITCH);
    EXPECT_EQ(c.GetPenStyle(), 1);
    EXPECT_EQ(c.GetColor(), 0x123u);
    EXPECT_EQ(c.GetPenWidth(), 1.5);
    EXPECT_EQ(c.GetLineMode(), ZQ_LM_TOPSTITCH);
}

TEST(Records, DashPatternAndAlpha)
{
    CZqCurve c(2, 3, 2.5, 0xABCDEF);
    const float pats[] = {1, 2, 3};
    c.SetDaoPatSize(7);
    // A negative count stores no pattern, and the getter then returns null. The size set above is
    // a value of its own: it stays 7 even after three numbers are stored.
    c.SetDaopPats(pats, -1);
    EXPECT_EQ(c.GetDaopPats(), nullptr);
    c.SetDaopPats(pats, 3);
    EXPECT_EQ(c.GetDaopPats()[2], 3.0f);
    EXPECT_EQ(c.GetDaoPatSize(), 7);
    c.SetDaoBreakA(4);
    c.SetDaoBreakB(6);
    c.SetDaoAlpha(80);
    EXPECT_EQ(c.GetLineSetInfo(), 1);
    EXPECT_EQ(c.GetDaoAlpha(), 80);
    const ST_PEN_INFO &p = c.GetCurrentPenInfo();
    EXPECT_EQ(p.style, 3);
    EXPECT_EQ(p.width, 2.5);
    EXPECT_EQ(p.color, 0xABCDEFu);
    EXPECT_EQ(p.breakA, 4);
    EXPECT_EQ(p.breakB, 6);
    EXPECT_EQ(p.alpha, 80);
    EXPECT_EQ(p.word5, 0);
    EXPECT_EQ(p.word9, 0);
}

TEST(Records, ResetAsNewElement)
{
    CZqCurve c;
    c.SetSameCpMark(4);
    c.SetDaoKouState(1);
    c.SetLineMode(ZQ_LM_JB | ZQ_LM_INNER_LINE, 1);
    c.ResetAsNewElement();
    EXPECT_EQ(c.GetSameCpMark(), -1);
    EXPECT_EQ(c.GetDaoKouState(), 0);
    EXPECT_EQ(c.GetLineMode(), 1);
    // The reset drops some flags and keeps others: ZQ_LM_GRAIN survives, whereas the pair set
    // before fell back to 1.
    c.SetLineMode(ZQ_LM_JB | ZQ_LM_GRAIN, 1);
    c.ResetAsNewElement();
    EXPECT_EQ(c.GetLineMode(), ZQ_LM_GRAIN);
}

TEST(Records, CurveBuildingWithMovingEnd)
{
    CZqCurve c;
    c.Add(CZqPoint(0, 0, 0), 1);
    // A second argument of 0 marks a moving end, which the next Add replaces. (6, 6) takes the
    // place of (5, 5), and (7, 7) settles it with 1, so there are still two points. Done drops the
    // end (8, 8), which was not settled.
    c.Add(CZqPoint(5, 5, 0), 0);
    c.Add(CZqPoint(6, 6, 0), 0);
    EXPECT_EQ(c.GetPtSize(), 2);
    EXPECT_EQ(c.GetPoint(1).x, 6.0);
    c.Add(CZqPoint(7, 7, 0), 1);
    EXPECT_EQ(c.GetPtSize(), 2);
    c.Add(CZqPoint(8, 8, 0), 0);
    c.Done();
    EXPECT_EQ(c.GetPtSize(), 2);
    // An index past the end gives the empty point instead of reading outside the array.
    EXPECT_TRUE(c.GetPoint(9).IsInfPt());
}

TEST(Records, ColourCopiesNothing)
{
    CZqColor::s_colorBase = 0x112233;
    CZqColor a, b(a);
    b = a;
    EXPECT_EQ(CZqColor::s_colorBase, 0x112233u);
    StartUpQoDll();
    ShutDownQoDll();
}

// Unit 0 multiplies by 10 and unit 1 by 25.4. Units such as 8 and 16 read whole inches, a ' or "
// mark and a fraction.
struct LengthCase
{
    int unit;
    const char *text;
    double mm;
};

void PrintTo(const LengthCase &c, std::ostream *os)
{
    *os << "unit" << c.unit << "[" << c.text << "]";
}

class MeasureLength : public ::testing::TestWithParam<LengthCase>
{
};

// The sign covers the whole and the fraction, so -2'1/2 is -2.5 inches. The fraction's own
// denominator counts, not the unit's: 12'1/2 in unit 16 is 12.5 inches. Text that cannot be read,
// or a zero denominator, gives 0 for the whole length, as 1'x/2 shows.
TEST_P(MeasureLength, TextToLayerUnits)
{
    const LengthCase &c = GetParam();
    EXPECT_NEAR(CZqMeasure::LenToPixel(c.unit, QString::fromUtf8(c.text)), c.mm, 1e-9) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasureLength,
                         ::testing::Values(LengthCase{0, "12", 120.0}, LengthCase{0, "1.5", 15.0},
                                           LengthCase{1, "2", 50.8}, LengthCase{16, "12'1/2", 12.5 * 25.4},
                                           LengthCase{16, "5'3/16", (5 + 3.0 / 16) * 25.4},
                                           LengthCase{16, "5\"3/16", (5 + 3.0 / 16) * 25.4},
                                           LengthCase{8, "-2'1/2", -2.5 * 25.4}, LengthCase{8, "1/2", 12.7},
                                           LengthCase{8, "'1/2", 12.7}, LengthCase{8, "5'", 127.0},
                                           LengthCase{8, "1/0", 0.0}, LengthCase{0, "abc", 0.0},
                                           LengthCase{0, "", 0.0}, LengthCase{8, "1'x/2", 0.0}));

// Digits beyond a double's range would give an infinite length, and one infinite point makes
// the drawing unsavable.
TEST(Measure, TooManyDigitsGiveNoLength)
{
    // A double ends near 1.8e308, so 400 nines overflow to infinity when read as a number.
    const QString digits(400, QLatin1Char('9'));
    for (const QString &text : {digits, QStringLiteral("-") + digits, digits + QStringLiteral(".5"),
                                digits + QStringLiteral("'1/2"), QStringLiteral("1/") + digits})
        for (int unit : {0, 1, 16})
            EXPECT_TRUE(std::isfinite(CZqMeasure::LenToPixel(unit, text))) << unit;
    EXPECT_EQ(CZqMeasure::LenToPixel(0, digits), 0.0);
    EXPECT_EQ(CZqMeasure::LenToPixel(16, digits + QStringLiteral("'1/2")), 0.0);
}

// Fractions are shown in the unit's own parts and not reduced: half an inch in unit 8 is 4/8, and
// a whole number still gets 0/16.
TEST(Measure, DisplayTexts)
{
    EXPECT_EQ(CZqMeasure::lenunit(0, 0, 125.0, 1), QStringLiteral("12.50"));
    EXPECT_EQ(CZqMeasure::lenunit(1, 0, 25.4, 1), QStringLiteral("1.00"));
    EXPECT_EQ(CZqMeasure::lenunit(16, 0, 5 * 25.4, 1), QStringLiteral("5'0/16"));
    EXPECT_EQ(CZqMeasure::lenunit(16, 0, (5 + 3.0 / 16) * 25.4, 1), QStringLiteral("5'3/16"));
    EXPECT_EQ(CZqMeasure::lenunit(8, 0, -2.5 * 25.4, 1), QStringLiteral("-2'4/8"));
    // Display texts read back to the same length.
    for (int unit : {8, 16, 32, 64}) {
        // 123 parts of the unit are an exact step of its scale, so the display loses nothing: in
        // unit 16 this is 7'11/16.
        const double mm = 123.0 / unit * 25.4;
        EXPECT_NEAR(CZqMeasure::LenToPixel(unit, CZqMeasure::lenunit(unit, 0, mm, 1)), mm, 1e-9);
    }
    CZqMeasure m(16);
    CZqMeasure copy(m);
    EXPECT_EQ(copy.GetUnit(), 16);
}
