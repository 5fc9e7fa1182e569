// The layer's label table numbering, the extent of a label record and the logical font as a Qt
// font.
#include "CZqLayer.h"
#include "ZqFontMapping.h"
#include "ZqLabelRecord.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

TEST(LabelTable, RecordsNotMarkedDeletedAreNumberedInOrder)
{
    const QList<ZqLabelRecord> table = {{10, QStringLiteral("a"), 0},
                                        {11, QStringLiteral("b"), 1},
                                        {12, QStringLiteral("c"), 0},
                                        {13, QStringLiteral("d"), 1},
                                        {14, QStringLiteral("e"), 0}};
    struct Case
    {
        QList<int> candidates;
        QStringList names;
    };
    const QList<Case> cases = {
        {{}, {}}, {{0}, {"a"}}, {{1}, {"c"}}, {{2, 0}, {"a", "e"}}, {{3, -1}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LabelRecordNames(table, c.candidates), c.names);
    const QList<int> numbers = {0, -1, 1, -1, 2};
    for (int i = 0; i < table.size(); ++i)
        EXPECT_EQ(LabelRecordNumber(table, i), numbers.at(i)) << i;
    EXPECT_EQ(LabelRecordNumber(table, -1), -1);
    EXPECT_EQ(LabelRecordNumber(table, 5), -1);
}

TEST(LabelTable, TheLayerKeepsItsTableOutOfTheUndoSteps)
{
    CZqLayer layer;
    layer.GetLabelTable().append(ZqLabelRecord{3, QStringLiteral("x"), 0});
    EXPECT_EQ(layer.GetLabelTable().size(), 1);
    EXPECT_TRUE(layer.GetLabelApt().isEmpty());
}

TEST(LabelExtent, TheCornersSpanTheLabelsTextAndTheCurvesStillHeld)
{
    CZqLayer layer;
    CZqText text;
    text.SetText(QStringLiteral("A"));
    text.SetStartPt(CZqPoint(50, 50, 0));
    text.SetSize(10);
    const int textId = layer.AddText(text);
    const ZQRECT box = layer.GetTextApt()[0].GetExternalRect();
    const auto line = [&layer](double x1, double y1, double x2, double y2) {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.Add(CZqPoint(x1, y1, 0), 1);
        curve.Add(CZqPoint(x2, y2, 0), 1);
        return layer.AddCurve(curve);
    };
    const int left = line(-20, 40, 0, 70);
    const int right = line(100, 45, 120, 45);
    ZQLABEL label;
    label.textId = textId;
    label.curveIds = {right, left, 9999};
    layer.AddLable(label);
    ZQLABEL curvesOnly;
    curvesOnly.curveIds = {right};
    layer.AddLable(curvesOnly);
    layer.AddLable(ZQLABEL());

    struct Case
    {
        int index;
        CZqPoint min;
        CZqPoint max;
    };
    const Case cases[] = {
        {0, CZqPoint(-20, std::min(40.0, box.pt1.y), 0), CZqPoint(120, std::max(70.0, box.pt2.y), 0)},
        {1, CZqPoint(100, 45, 0), CZqPoint(120, 45, 0)},
    };
    for (const Case &c : cases) {
        const CZqPoint min = layer.DaoGetLabeMinPt(c.index), max = layer.DaoGetLabelMaxPt(c.index);
        EXPECT_DOUBLE_EQ(min.x, c.min.x) << c.index;
        EXPECT_DOUBLE_EQ(min.y, c.min.y) << c.index;
        EXPECT_DOUBLE_EQ(max.x, c.max.x) << c.index;
        EXPECT_DOUBLE_EQ(max.y, c.max.y) << c.index;
    }
    // Nothing left, or no such label: no point.
    for (int index : {2, 3, -1}) {
        EXPECT_TRUE(layer.DaoGetLabeMinPt(index).IsInfPt()) << index;
        EXPECT_TRUE(layer.DaoGetLabelMaxPt(index).IsInfPt()) << index;
    }
}

TEST(FontMapping, TheProgramsTextFontBecomesAChineseFontOf27Pixels)
{
    ZqLogFont songti;
    songti.height = -27;
    songti.weight = 400;
    songti.faceName = QStringLiteral("宋体");
    const QFont font = FontFromLogFont(songti);
    EXPECT_EQ(font.pixelSize(), 27);
    EXPECT_FALSE(font.bold());
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!QFontDatabase::hasFamily(songti.faceName) && !chinese.isEmpty()) {
        EXPECT_EQ(font.family(), chinese.first());
    }

    struct Case
    {
        int height;
        int weight;
        int italic;
        int pixels;
        bool bold;
    };
    const QList<Case> cases = {{-27, 400, 0, 27, false}, {30, 700, 1, 30, true}, {-12, 900, 0, 12, true}};
    for (const Case &c : cases) {
        ZqLogFont logFont;
        logFont.height = c.height;
        logFont.weight = c.weight;
        logFont.italic = c.italic;
        logFont.underline = 1;
        logFont.faceName = QStringLiteral("DejaVu Sans");
        const QFont qt = FontFromLogFont(logFont);
        EXPECT_EQ(qt.pixelSize(), c.pixels) << c.height;
        EXPECT_EQ(qt.bold(), c.bold) << c.weight;
        EXPECT_EQ(qt.italic(), c.italic != 0);
        EXPECT_TRUE(qt.underline());
        const ZqLogFont back = LogFontFromFont(qt);
        EXPECT_EQ(back.height, -c.pixels);
        EXPECT_EQ(back.weight, c.bold ? 700 : 400);
        EXPECT_EQ(back.italic, c.italic);
        EXPECT_EQ(back.faceName, QStringLiteral("DejaVu Sans"));
    }
    EXPECT_EQ(SystemFontFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}

TEST(FontMapping, ArialIsDrawnInTheSuitesSansFamilyWhateverIsInstalled)
{
    for (const char *face : {"Arial", "arial", "ARIAL"})
        EXPECT_EQ(SystemFontFamily(QString::fromLatin1(face)), SuiteSansFamily()) << face;
    ZqLogFont arial;
    arial.height = -40;
    arial.faceName = QStringLiteral("Arial");
    EXPECT_EQ(FontFromLogFont(arial).family(), SuiteSansFamily());
    EXPECT_EQ(SystemFontFamily(QStringLiteral("Arial Black")), QStringLiteral("Arial Black"));
}
