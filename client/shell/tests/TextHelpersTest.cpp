#include "DriveList.h"
#include "InchFraction.h"
#include "KeyText.h"
#include "LocalTimeText.h"
#include "PathText.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(KeyText, RegistryFormUpperCaseAndNew)
{
    static const QRegularExpression form(
        u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString key = NewGuidText();
        EXPECT_EQ(key.size(), 38);
        EXPECT_TRUE(form.match(key).hasMatch()) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 50);
}

TEST(PathText, ShortensToExactlyTheMaximum)
{
    struct TextHelpersCase
    {
        QString text;
        int maximum;
        QString expected;
    };
    const TextHelpersCase cases[] = {
        {uR"(C:\a\b\c\d\e.txt)"_s, 12, uR"(C:\...\e.txt)"_s},
        {uR"(C:\a\b\c\d\e.txt)"_s, 6, uR"(C:\a\b\c\d\e.txt)"_s},
        {uR"(C:\a\b\c\d\e.txt)"_s, 16, uR"(C:\a\b\c\d\e.txt)"_s},
        {uR"(C:\a\b\c\d\e.txt)"_s, 40, uR"(C:\a\b\c\d\e.txt)"_s},
        {u"/home/user/patterns/2026/spring/coat.prj"_s, 24, u"/home.../spring/coat.prj"_s},
        {u"abcdefghijklmnopqrstuvwxyz"_s, 10, u"abc...wxyz"_s},
    };
    for (const TextHelpersCase &c : cases) {
        const QString shortened = ShortenPathText(c.text, c.maximum);
        EXPECT_EQ(shortened, c.expected) << c.text.toStdString() << " / " << c.maximum;
        if (c.maximum > 6 && c.maximum < c.text.size()) {
            EXPECT_EQ(shortened.size(), c.maximum);
        }
    }
}

TEST(PathText, NameTakesTheExtension)
{
    const std::pair<const char *, const char *> cases[] = {{"coat.dxf", "coat.dxf"}, {"coat.DXF", "coat.DXF"},
                                                           {"coat", "coat.dxf"},     {"coat.txt", "coat.dxf"},
                                                           {" a.b.prj ", "a.b.dxf"}, {"", ".dxf"}};
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(NameWithExtension(QString::fromLatin1(name), u".dxf"_s), QString::fromLatin1(expected))
            << name;
}

TEST(InchFraction, TextToFloat)
{
    struct TextHelpersCase
    {
        QString text;
        double value;
    };
    const TextHelpersCase cases[] = {
        {u""_s, 0},         {u"2"_s, 2},         {u"-3"_s, -3},       {u"1/2"_s, 0.5}, {u"-1/2"_s, -0.5},
        {u"1'1/4"_s, 1.25}, {u"1\"1/4"_s, 1.25}, {u"-2'1/2"_s, -2.5}, {u"1'"_s, 1},    {u"'3/4"_s, 0.75},
        {u"1/0"_s, 0},      {u"1/"_s, 0},        {u"abc"_s, 0},       {u"1'1/0"_s, 0}, {u"1'x/4"_s, 0},
        {u"1'3"_s, 0},      {u"12.5"_s, 12.5},   {u"-.5"_s, -0.5},    {u"1.2.3"_s, 0}, {u"1/-2"_s, 0},
        {u"/4"_s, 0},       {u"a'1/2"_s, 0},     {u"-0'1/2"_s, -0.5}, {u"1.5'"_s, 0},
    };
    for (const TextHelpersCase &c : cases)
        EXPECT_DOUBLE_EQ(FractionTextToFloat(c.text), c.value) << c.text.toStdString();
}

TEST(InchFraction, FloatToText)
{
    struct TextHelpersCase
    {
        double value;
        QString text;
    };
    const TextHelpersCase cases[] = {
        {2, u"2"_s},        {-3, u"-3"_s},       {0.5, u"1/2"_s},  {-0.5, u"-1/2"_s},
        {1.25, u"1'1/4"_s}, {-2.5, u"-2'1/2"_s}, {2.9996, u"3"_s}, {-2.9996, u"-3"_s},
        {1.0004, u"1"_s},   {0.3333, u"1/3"_s},  {1, u"1"_s},      {std::nan(""), u"0"_s},
    };
    for (const TextHelpersCase &c : cases)
        EXPECT_EQ(FloatToFractionText(c.value), c.text) << c.value;
}

TEST(InchFraction, RoundTripWithinAThousandth)
{
    for (double x = -5; x <= 5; x += 0.0625 + 0.001) {
        const double back = FractionTextToFloat(FloatToFractionText(x));
        EXPECT_NEAR(back, x, 0.001 + 1e-9) << x << " -> " << FloatToFractionText(x).toStdString();
    }
}

TEST(InchFraction, MeasureTexts)
{
    struct TextHelpersCase
    {
        QString text;
        bool inch, measure;
    };
    const TextHelpersCase cases[] = {
        {u""_s, false, true},       {u"70.5"_s, false, true},   {u"-2"_s, false, true},
        {u"4x1.5"_s, false, false}, {u"1/2"_s, false, false},   {u"1/2"_s, true, true},
        {u"20'1/2"_s, true, true},  {u"20\"1/2"_s, true, true}, {u"-1'1/4"_s, true, true},
        {u"1/0"_s, true, false},    {u"4x1.5"_s, true, false},  {u"12.5"_s, true, true},
        {u"1.2.3"_s, false, false}, {u"abc"_s, true, false},    {u"7."_s, false, false},
    };
    for (const TextHelpersCase &c : cases)
        EXPECT_EQ(IsMeasureText(c.text, c.inch), c.measure) << c.text.toStdString() << " inch " << c.inch;
}

TEST(InchFraction, DecimalTextToFraction)
{
    struct TextHelpersCase
    {
        QString text;
        bool inch;
        QString expected;
    };
    const TextHelpersCase cases[] = {
        {u"12.5"_s, true, u"12'1/2"_s}, {u"0.25"_s, true, u"1/4"_s},  {u"12.5"_s, false, u"12.5"_s},
        {u"12"_s, true, u"12"_s},       {u"-1.5"_s, true, u"-1.5"_s}, {u"1.2.3"_s, true, u"1.2.3"_s},
        {u" 1.5"_s, true, u" 1.5"_s},   {u"3."_s, true, u"3"_s},
    };
    for (const TextHelpersCase &c : cases)
        EXPECT_EQ(DecimalTextToFraction(c.text, c.inch), c.expected) << c.text.toStdString();
}

TEST(LocalTimeText, SeparatorsAndMilliseconds)
{
    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9, 123));
    EXPECT_EQ(FormatDateTimeText(time, {u'/', u':'}, true), u"2026/03/05 14:07:09.123"_s);
    EXPECT_EQ(FormatDateTimeText(time, {u'-', u'.'}, false), u"2026-03-05 14.07.09"_s);
    EXPECT_EQ(DateTimeSeparators::ofLocale(QLocale(QLocale::German)).date, u'.');
    EXPECT_EQ(DateTimeSeparators::ofLocale(QLocale(QLocale::C)).time, u':');
}

TEST(DriveList, RootsInNameOrder)
{
    const QStringList mounts = {u"/srv/data"_s, u"/"_s, u"/home"_s, u"/home"_s};
    EXPECT_EQ(JoinDriveRoots(mounts), u"/;/home/;/srv/data/"_s);
    EXPECT_EQ(ListDrivesWithCommas(mounts), u",/,/home,/srv/data"_s);
    EXPECT_EQ(JoinDriveRoots({}), u""_s);
    EXPECT_EQ(ListDrivesWithCommas({}), u""_s);
}
