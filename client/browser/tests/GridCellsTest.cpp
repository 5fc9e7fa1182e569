/*
 * Fixes the hint text and hand cursor that GridCells gives for table cells and card rows, and the
 * card row that BrowseCardDelegate finds at a point. The functions are called directly with
 * made-up values, without a window or a database.
 */
#include "GridCells.h"
#include "BrowseCardDelegate.h"
#include "CardColumnMask.h"
#include "TSysMgr.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using GridCells::List;

TEST(GridCellsTest, HintsAndTheHandCursorByColumn)
{
    const QString history = SysMgr().Text(168);
    const QString look = SysMgr().Text(173);
    struct GridCellsCase
    {
        List list;
        QString name;
        bool hasValue;
        QString text;
        bool hand;
    };
    // A hand goes with a hint and never comes alone. cSynchState has its hint even without a
    // value, while PatternFileLst_ and CuttingTable_ lose theirs. The same column can differ by
    // list: SpecState answers for sheets but not for files. OUTPUTPRINT and workupstate show that
    // names are matched without regard to case.
    const GridCellsCase cases[] = {
        {List::Files, u"cSynchState"_s, false, history, true},
        {List::Files, u"OUTPUTPRINT"_s, true, history, true},
        {List::Files, u"cTempletNo"_s, true, look, true},
        {List::Files, u"PatternFileLst_"_s, true, look + u"版型排料辅助"_s, true},
        {List::Files, u"PatternFileLst_"_s, false, QString(), false},
        {List::Files, u"GradingFile_"_s, true, SysMgr().Text(183), true},
        {List::Files, u"CuttingTable_"_s, true, SysMgr().Text(184), true},
        {List::Files, u"CuttingTable_"_s, false, QString(), false},
        {List::Files, u"cFileName"_s, true, QString(), false},
        {List::Files, u"SpecState"_s, true, QString(), false},
        {List::Sheets, u"SpecState"_s, true, SysMgr().Text(172), true},
        {List::Sheets, u"workupstate"_s, true, SysMgr().Text(172), true},
        {List::Sheets, u"TemplateException_"_s, true, look + u"车板异样"_s, true},
        {List::Sheets, u"cTempleteNo"_s, true, QString(), false},
    };
    // The caption is looked up by the code under test, since some hints are Text(173) followed by
    // it.
    for (const GridCellsCase &c : cases) {
        const GridCells::Hint hint =
            GridCells::tableHint(c.list, c.name, GridCells::caption(c.list, c.name), c.hasValue);
        EXPECT_EQ(hint.text, c.text) << c.name.toStdString();
        EXPECT_EQ(hint.hand, c.hand) << c.name.toStdString();
    }
}

TEST(GridCellsTest, CardHints)
{
    // A row that opens something reads caption, colon, value, blank and Text(173); a plain row
    // such as cMaker stops after the value and has no hand. Without a value the plain row has no
    // hint.
    const GridCells::Hint number =
        GridCells::cardHint(List::Files, u"cTempletNo"_s, u"样板号"_s, u"T-01"_s, true, u"a.dxf"_s);
    EXPECT_EQ(number.text, u"样板号:T-01 "_s + SysMgr().Text(173));
    EXPECT_TRUE(number.hand);
    const GridCells::Hint plain =
        GridCells::cardHint(List::Files, u"cMaker"_s, u"制单人"_s, u"u1"_s, true, {});
    EXPECT_EQ(plain.text, u"制单人:u1"_s);
    EXPECT_FALSE(plain.hand);
    EXPECT_TRUE(
        GridCells::cardHint(List::Files, u"cMaker"_s, u"制单人"_s, QString(), false, {}).text.isEmpty());
    // A picture's hint joins its caption and the last argument with " - ". With an empty caption
    // the name comes from the list: 预览图 for files, 成品图 for the four grids.
    EXPECT_EQ(GridCells::cardHint(List::Files, u"iMinPicture"_s, {}, {}, true, u"a.dxf"_s).text,
              u"预览图 - a.dxf"_s);
    EXPECT_EQ(GridCells::cardHint(List::Sheets, u"iMinPicture"_s, u"样板款式图"_s, {}, true, u"T-01"_s).text,
              u"样板款式图 - T-01"_s);
    EXPECT_EQ(GridCells::cardHint(List::FourGrid, u"iMinPicture"_s, {}, {}, true, u"YB-D001"_s).text,
              u"成品图 - YB-D001"_s)
        << "a picture that is no card row is named by its cell";
    EXPECT_TRUE(
        GridCells::cardHint(List::FourGrid, u"cTempleteNo"_s, {}, {}, true, u"YB-D001"_s).text.isEmpty());
    // No picture is stored yet, so the hint offers to add one and the hand is still shown.
    const GridCells::Hint preview =
        GridCells::cardHint(List::Sheets, u"Row1"_s, u"附件预览图"_s, {}, false, {});
    EXPECT_EQ(preview.text, u"添加附件预览图"_s);
    EXPECT_TRUE(preview.hand);
}

TEST(GridCellsTest, TheCardRowUnderThePointer)
{
    BrowseCardDelegate cards(CardColumnMask::sheetCardRows(), u"iMinPicture"_s);
    // With mask 0 the sheet card has five rows, from SpecState as the first to Row1 as the last.
    cards.setMask(0);
    const QFontMetrics metrics(QApplication::font());
    // One row is the font height plus 2. With a height of 16 that is 18, so the middle of the
    // first row lies at 123 + 9 = 132 and that of the fifth at 123 + 72 + 9 = 204.
    const int line = metrics.height() + 2;
    const QRect card(0, 0, 220, 400);
    // Frame 2, margin 6, picture 110, margin 6: the rows begin at 123.
    const int rows = 123;
    EXPECT_EQ(cards.rowAt(card, metrics, {50, 20}), u"iMinPicture"_s);
    EXPECT_EQ(cards.rowAt(card, metrics, {50, rows + line / 2}), u"SpecState"_s);
    EXPECT_EQ(cards.rowAt(card, metrics, {50, rows + line + line / 2}), u"WorkUpState"_s);
    EXPECT_EQ(cards.rowAt(card, metrics, {50, rows + 4 * line + line / 2}), u"Row1"_s);
    // Just below the fifth row, where no further row follows, so no name may come back.
    EXPECT_TRUE(cards.rowAt(card, metrics, {50, rows + 5 * line + 1}).isEmpty());
    EXPECT_EQ(cards.captionOf(u"specstate"_s), u"规格图状态"_s);
}
