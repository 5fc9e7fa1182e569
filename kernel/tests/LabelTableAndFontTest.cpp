// The layer's label table numbering and the logical font as a Qt font.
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
