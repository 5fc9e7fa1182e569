/*
 * Checks the colour and size grid of a sheet at two levels: the ColourSizeLines container on its
 * own, and the editor window that loads it, edits it and writes it back. The window tests share
 * one stored sheet, drive the toolbar commands by name, and then read the tables through the
 * connection, so they judge what was stored as well as what the grid shows. Dialog answers and
 * question replies have to be set up before the command that needs them. An edit starts with a
 * command or a pick and ends with Save or Cancel.
 */
#include "BasicColourPage.h"
#include "BasicSizePage.h"
#include "BatchInsert.h"
#include "ClientDataSet.h"
#include "ColourSizeModel.h"
#include "ColourSizeTab.h"
#include "DataSetGrid.h"
#include "EditingTableView.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TickColumnModel.h"
#include "UserAccountStore.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ColourSizeLines, SumsAndPicks)
{
    ColourSizeLines grid;
    grid.sizes = {u"S"_s, u"M"_s, u"L"_s};
    ColourSizeLine &red = grid.appendLine();
    red.quantities[0] = 1;
    red.quantities[1] = 2;
    red.quantities[2] = 3;
    red.quantities[3] = 7; // a hidden column does not count
    ColourSizeLine &blue = grid.appendLine();
    blue.quantities[1] = 4;
    EXPECT_EQ(grid.lineTotal(0), 6);
    EXPECT_EQ(grid.sizeTotals(), (QList<int>{1, 6, 3}));
    EXPECT_EQ(grid.sheetTotal(), 10);
    // appendLine numbers the lines from 1, so the line at index 1 carries serial 2.
    EXPECT_EQ(grid.lines.at(1).serialNo, 2);

    struct Case
    {
        QStringList picked;
        bool reset;
        QStringList sizes;
        QList<int> redQuantities; // columns 1 to 4
    };
    // In the first case "m" matches the existing M whatever its case, so XL alone is added, and
    // the 7 left in column 4 must not turn up under it. In the second, a reset keeps quantities by
    // position and not by size: L moves into column 2 and takes the 2 that belonged to M, while
    // column 3 is emptied. Picking nothing without a reset leaves the sizes as they are.
    const Case cases[] = {
        {{u"m"_s, u"XL"_s}, false, {u"S"_s, u"M"_s, u"L"_s, u"XL"_s}, {1, 2, 3, 0}},
        {{u"S"_s, u"L"_s}, true, {u"S"_s, u"L"_s}, {1, 2, 0, 0}},
        {{}, false, {u"S"_s, u"M"_s, u"L"_s}, {1, 2, 3, 0}},
    };
    for (const Case &c : cases) {
        // pickSizes changes the grid in place, so each case works on its own copy.
        ColourSizeLines picked = grid;
        picked.pickSizes(c.picked, c.reset);
        EXPECT_EQ(picked.sizes, c.sizes) << c.picked.join(u',').toStdString();
        QList<int> quantities;
        // quantity() counts columns from 1, whereas the quantities list is indexed from 0.
        for (int column = 1; column <= 4; ++column)
            quantities << picked.lines.first().quantity(column);
        EXPECT_EQ(quantities, c.redQuantities) << c.picked.join(u',').toStdString();
    }
    // Past 20 sizes the next one still gets its column; 50 is the end.
    ColourSizeLines many;
    // The 22 sizes are set directly, so 5XL becomes number 23. The loop after it makes 37 more
    // picks, Y24 to Y60; with all of them the grid would have 60 columns, but the shown count
    // stops at 50.
    for (int i = 1; i <= 22; ++i)
        many.sizes << u"Z%1"_s.arg(i);
    many.pickSizes({u"5XL"_s}, false);
    EXPECT_EQ(many.sizes.indexOf(u"5XL"_s) + 1, 23);
    for (int i = 24; i <= 60; ++i)
        many.pickSizes({u"Y%1"_s.arg(i)}, false);
    EXPECT_EQ(many.shownSizes(), 50);
}

// Sheet {T} of u1 with sizes S, M, L; lines R01 红 1, 2, 3 and B01 蓝 0, 4, (none).
class ColourSizeTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to stop by itself before it inserts rows.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The base size XL is deliberately not one of the sheet's sizes, which lets the save test
        // see it replaced.
        addSheet(u"{T}"_s, u"T-1"_s, u"ST-1"_s, {{u"cStandardSize"_s, u"XL"_s}});
        const QStringList sizes{u"S"_s, u"M"_s, u"L"_s};
        for (int i = 0; i < sizes.size(); ++i)
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{T}"_s}, {u"iSerialNo"_s, i + 1}, {u"cSize"_s, sizes.at(i)}});
        // A null quantity inserts no row, so B01 has a stored 0 for S but nothing at all for L.
        // JqSize therefore starts with five rows, not six.
        const QList<std::tuple<int, QString, QString, QList<QVariant>>> lines{
            {1, u"R01"_s, u"红"_s, {1, 2, 3}}, {2, u"B01"_s, u"蓝"_s, {0, 4, QVariant()}}};
        for (const auto &[serial, number, name, quantities] : lines)
            for (int i = 0; i < sizes.size(); ++i)
                if (!quantities.at(i).isNull())
                    insertRow(u"JqSize"_s, {{u"LID"_s, u"{T}"_s},
                                            {u"iSerialNo"_s, serial},
                                            {u"cColorNo"_s, number},
                                            {u"cColor"_s, name},
                                            {u"cSize"_s, sizes.at(i)},
                                            {u"fNum"_s, quantities.at(i)}});
        // Red and blue are already in the sheet; green and the colour with a null number are left
        // over for the colour picks.
        const QList<std::pair<QString, QString>> colours{
            {u"R01"_s, u"红"_s}, {u"B01"_s, u"蓝"_s}, {u"G01"_s, u"绿"_s}, {QString(), u"无号"_s}};
        for (int i = 0; i < colours.size(); ++i)
            insertRow(
                u"JqBasicColor"_s,
                {{u"cColorNo"_s, colours.at(i).first.isEmpty() ? QVariant() : QVariant(colours.at(i).first)},
                 {u"cColor"_s, colours.at(i).second},
                 {u"iSerialNo"_s, i + 1}});
        // One fabric row is enough to tell later whether a save kept or deleted the sheet's fabric
        // rows.
        insertRow(u"JqsetFabric"_s, {{u"LID"_s, u"{T}"_s}});
    }
    std::unique_ptr<TSizeFrm> editor() { return openEditor(u"{T}"_s, TSizeFrm::ColoursAndSizes); }
    // trigger() does nothing on a disabled QAction, so a command run in the wrong state has no
    // effect, as a click on a greyed button would.
    static void run(TSizeFrm &window, const QString &command)
    {
        window.colourSizes().command(command)->trigger();
    }
    // The stored quantities of the sheet as "colour size quantity".
    QStringList stored()
    {
        QStringList rows;
        qelvo::ado::Recordset all(connection());
        EXPECT_TRUE(all.open(
            u"SELECT cColorNo, cSize, fNum FROM JqSize WHERE LID = '{T}' ORDER BY iSerialNo, cSize"_s));
        for (all.moveFirst(); !all.isEof(); all.moveNext())
            rows << all.field(0).toText() + u" "_s + all.field(1).toText() + u" "_s +
                        QString::number(all.field(2).value().toInt());
        return rows;
    }
    // Message boxes pile up over a test; clearing them lets the next check compare the full list
    // instead of its tail.
    void clearBoxes() { boxes.boxes.clear(); }
};

TEST_P(ColourSizeTest, TheGridShowsTheStoredLines)
{
    auto window = editor();
    ColourSizeLines &grid = window->colourSizes().lines();
    EXPECT_EQ(grid.sizes, (QStringList{u"S"_s, u"M"_s, u"L"_s}));
    ASSERT_EQ(grid.lines.size(), 2);
    EXPECT_EQ(grid.lines.at(0).color, u"红"_s);
    EXPECT_EQ(grid.lineTotal(0), 6);
    // The size without a stored row stays null in the grid, distinct from the stored 0 of the same
    // line's S.
    EXPECT_TRUE(grid.lines.at(1).quantities.at(2).isNull());
    ColourSizeModel *model = window->colourSizes().model();
    EXPECT_EQ(model->headerData(ColourSizeModel::FirstSize + 1, Qt::Horizontal).toString(), u"M"_s);
    // Size columns count from FirstSize, so + 2 is L, the last one in use, and + 3 is the first
    // that must be hidden.
    EXPECT_FALSE(window->colourSizes().cxGrid5()->isColumnHidden(ColourSizeModel::FirstSize + 2));
    EXPECT_TRUE(window->colourSizes().cxGrid5()->isColumnHidden(ColourSizeModel::FirstSize + 3));
    EXPECT_EQ(model->data(model->index(0, ColourSizeModel::Total)).toInt(), 6);
}

TEST_P(ColourSizeTest, TheSaveRewritesSizesColoursQuantitiesMaterialsAndHeader)
{
    // Every size column starts at 9, a value the sheet's quantities never produce, so a column the
    // save rewrote can be told from one it left alone.
    const auto material = [this](const QString &mid, const QVariant &match, const QString &colourNo) {
        QVariantMap row{{u"MID"_s, mid},
                        {u"LID"_s, u"{T}"_s},
                        {u"cMatchColor"_s, match},
                        {u"cclothColorNo"_s, colourNo},
                        {u"cclothColor"_s, colourNo == u"R01"_s ? u"红"_s : u"绿"_s}};
        for (int i = 1; i <= 25; ++i)
            row.insert(u"iSizeNum%1"_s.arg(i), 9);
        insertRow(u"JqNeedMaterial"_s, row);
    };
    // The four rows cover the ways a material relates to the colours: no colour number, R01 with
    // and without the match flag, and G01, which is not in the grid.
    material(u"{M1}"_s, QVariant(), QString());
    material(u"{M2}"_s, 1, u"R01"_s);
    material(u"{M3}"_s, QVariant(), u"R01"_s);
    material(u"{M4}"_s, 1, u"G01"_s);
    auto window = editor();
    run(*window, u"tbSizeColor_Edit"_s);
    // During an edit the window's own toolbar and the tab change are locked; the toolbar has to
    // come back after a successful save.
    EXPECT_FALSE(window->ToolBar1()->isEnabled());
    EXPECT_FALSE(window->AllowTabChange);
    run(*window, u"tbSizeColor_Save"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(window->ToolBar1()->isEnabled());
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM JqStyleSize WHERE LID = '{T}' AND ((iSerialNo = 1 AND cSize = 'S') OR "
              "(iSerialNo = 2 AND cSize = 'M') OR (iSerialNo = 3 AND cSize = 'L'))"_s)
            .toInt(),
        3);
    // The save writes a row for each colour and size, so the missing B01 L is now stored as 0.
    EXPECT_EQ(stored(), (QStringList{u"R01 L 3"_s, u"R01 M 2"_s, u"R01 S 1"_s, u"B01 L 0"_s, u"B01 M 4"_s,
                                     u"B01 S 0"_s}));
    EXPECT_EQ(count(u"JqStyleColor"_s, u"LID = '{T}'"_s), 2);
    // The header receives the sizes joined by a bar and the sheet total, 6 for red plus 4 for
    // blue. XL is not among the sizes, so the base size falls back to the first one, S.
    EXPECT_EQ(value(u"SELECT cSize FROM JqTemplete WHERE MID = '{T}'"_s).toString(), u"S|M|L"_s);
    EXPECT_EQ(value(u"SELECT fNum FROM JqTemplete WHERE MID = '{T}'"_s).toInt(), 10);
    EXPECT_EQ(value(u"SELECT cStandardSize FROM JqTemplete WHERE MID = '{T}'"_s).toString(), u"S"_s);
    const auto sizesOf = [this](const QString &mid) {
        QStringList numbers;
        for (int i = 1; i <= 5; ++i)
            numbers << QString::number(
                value(u"SELECT iSizeNum%1 FROM JqNeedMaterial WHERE MID = ?"_s.arg(i), {mid}).toInt());
        return numbers.join(u',');
    };
    // A material without a colour gets the totals over both lines, M being 2 + 4 = 6. With R01 it
    // gets the red line, whether or not the match flag is set. The G01 row keeps its 9s for the
    // three sizes since no line has that colour, but the columns past the last size are zeroed
    // there too.
    EXPECT_EQ(sizesOf(u"{M1}"_s), u"1,6,3,0,0"_s);
    EXPECT_EQ(sizesOf(u"{M2}"_s), u"1,2,3,0,0"_s);
    EXPECT_EQ(sizesOf(u"{M3}"_s), u"1,2,3,0,0"_s);
    EXPECT_EQ(sizesOf(u"{M4}"_s), u"9,9,9,0,0"_s);
    EXPECT_EQ(value(u"SELECT iSizeNum25 FROM JqNeedMaterial WHERE MID = '{M1}'"_s).toInt(), 0);
    // An ordinary save leaves the fabric rows alone, unlike a save after the colours were reset.
    EXPECT_EQ(count(u"JqsetFabric"_s, u"LID = '{T}'"_s), 1);

    // A base size among the sizes (any case) stays.
    connection().execute(u"UPDATE JqTemplete SET cStandardSize = 'm' WHERE MID = '{T}'"_s);
    auto again = editor();
    run(*again, u"tbSizeColor_Edit"_s);
    run(*again, u"tbSizeColor_Save"_s);
    EXPECT_EQ(value(u"SELECT cStandardSize FROM JqTemplete WHERE MID = '{T}'"_s).toString(), u"m"_s);
}

TEST_P(ColourSizeTest, QuantitiesAreWholeNumbersOfAtLeastZero)
{
    auto window = editor();
    run(*window, u"tbSizeColor_Edit"_s);
    ColourSizeModel *model = window->colourSizes().model();
    const QModelIndex cell = model->index(0, ColourSizeModel::FirstSize);
    const QVariant before = model->data(cell);
    // A refused entry does three things: setData returns false, the cell keeps its old value, and
    // exactly one box quotes the typed text.
    for (const QString &typed : {u"-3"_s, u"2.5"_s, u"abc"_s}) {
        clearBoxes();
        EXPECT_FALSE(model->setData(cell, typed)) << typed.toStdString();
        EXPECT_EQ(model->data(cell), before) << typed.toStdString();
        EXPECT_EQ(boxTexts(), QStringList{u"数量须为不小于0的整数，“%1”未被接受"_s.arg(typed)});
    }
    clearBoxes();
    // Empty text is accepted along with 0 and 7, so a quantity can be cleared again.
    for (const QString &typed : {u"0"_s, u"7"_s, u""_s})
        EXPECT_TRUE(model->setData(cell, typed)) << typed.toStdString();
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_P(ColourSizeTest, AFailedSaveKeepsTheStoredRowsAndTheEdit)
{
    auto window = editor();
    run(*window, u"tbSizeColor_Edit"_s);
    window->colourSizes().model()->setData(
        window->colourSizes().model()->index(0, ColourSizeModel::FirstSize), 8);
    // The failure hits the quantity rows in the middle of the save, so rows deleted or written
    // before it have to be undone as well.
    failInsertsInto(u"JqSize"_s);
    run(*window, u"tbSizeColor_Save"_s);
    allowInsertsInto(u"JqSize"_s);
    // Five rows prove that the old state is back: a save that went through would have written six,
    // with B01 L as 0.
    EXPECT_EQ(stored().size(), 5);
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = '{T}'"_s), 3);
    EXPECT_TRUE(window->colourSizes().command(u"tbSizeColor_Save"_s)->isEnabled()) << "still editing";
    EXPECT_EQ(window->colourSizes().lines().lines.first().quantity(1), 8);
    // The second save needs no new Edit command and no retyping, because the failed one left the
    // edit open with the 8 in place.
    run(*window, u"tbSizeColor_Save"_s);
    EXPECT_TRUE(stored().contains(u"R01 S 8"_s));
}

TEST_P(ColourSizeTest, DeletingTheLastLineIsRefusedAndTheLineComesBack)
{
    // With blue gone from the table, red is the single line of the grid.
    connection().execute(u"DELETE FROM JqSize WHERE cColorNo = 'B01'"_s);
    auto window = editor();
    EXPECT_EQ(window->colourSizes().lines().lines.size(), 1);
    // This is the yes to the question asked before deleting. The delete then saves, the save
    // refuses a grid without lines, and the removed line has to return to the grid with its three
    // stored rows untouched.
    answers = {true};
    run(*window, u"tbSizeColor_Delete"_s);
    EXPECT_EQ(boxTexts(), QStringList{u"颜色或尺码为空，不能保存！"_s});
    EXPECT_FALSE(toastTexts().contains(u"数据删除成功"_s));
    EXPECT_EQ(window->colourSizes().lines().lines.size(), 1);
    EXPECT_EQ(stored().size(), 3);
}

TEST_P(ColourSizeTest, DeletingALineSavesAtOnce)
{
    auto window = editor();
    // The delete acts on the current row of the grid, so row 1, blue, is made current first.
    window->colourSizes().cxGrid5()->setCurrentIndex(window->colourSizes().model()->index(1, 1));
    answers = {true};
    run(*window, u"tbSizeColor_Delete"_s);
    // No Save command was run: the stored rows change with the delete itself.
    EXPECT_EQ(stored(), (QStringList{u"R01 L 3"_s, u"R01 M 2"_s, u"R01 S 1"_s}));
    EXPECT_TRUE(toastTexts().contains(u"数据删除成功"_s));
}

TEST_P(ColourSizeTest, OnlyTheMakerChangesAnUnauditedSheet)
{
    struct Case
    {
        QString maker;
        QString audit;
        QString refusal;
    };
    // The maker is compared without regard to case, so U1 is the same person as u1. The last case
    // shows that an audited sheet refuses even its own maker.
    for (const Case &c : {Case{u"U1"_s, QString(), QString()},
                          Case{u"u2"_s, QString(), u"您不具备编辑他人所属板单对应的尺寸表的权限"_s},
                          Case{u"u1"_s, u"boss"_s, u"数据已审核"_s}}) {
        connection().execute(u"UPDATE JqTemplete SET cMaker = ?, cAuditMan = ? WHERE MID = '{T}'"_s,
                             QVariantList{c.maker, c.audit.isEmpty() ? QVariant() : QVariant(c.audit)});
        clearBoxes();
        auto window = editor();
        run(*window, u"tbSizeColor_Add"_s);
        EXPECT_EQ(boxTexts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal})
            << c.maker.toStdString();
    }
}

TEST_P(ColourSizeTest, ColourPicksAndTheColourPopup)
{
    auto window = editor();
    ColourSizeTab &tab = window->colourSizes();
    // "添加颜色" lists the colours not in the grid and appends the ticked ones.
    QStringList offered;
    // The answer is registered before N_AddClick opens the dialog, and it fills the list by
    // reference while that call is running, so the list is complete when the call returns.
    AnswerNextDialog(
        [&](QWidget *dialog) {
            BasicColourPage &page = static_cast<TPublicFrm *>(dialog)->colourPage();
            for (int row = 0; row < page.Qry_BasicColor().recordCount(); ++row)
                offered << page.Qry_BasicColor()
                               .value(row, page.Qry_BasicColor().fieldIndex(u"cColor"_s))
                               .toString();
            EXPECT_EQ(page.okButton()->x(), 75);
            page.colourGrid()->ticks()->setTicked(0, true);
            page.okButton()->click();
        },
        "TPublicFrm");
    window->colourSizes().N_AddClick(false);
    EXPECT_EQ(offered, (QStringList{u"绿"_s, u"无号"_s}));
    ASSERT_EQ(tab.lines().lines.size(), 3);
    EXPECT_EQ(tab.lines().lines.last().colorNo, u"G01"_s);
    // Picking colours starts an edit by itself; no Edit command came before it.
    EXPECT_TRUE(tab.command(u"tbSizeColor_Save"_s)->isEnabled());
    // A colourless new line: the popup offers every colour the grid does not use.
    RunUserOperation([&] { tab.tbSizeColor_AddClick(); });
    EXPECT_EQ(tab.Qry_BasicColor().recordCount(), 1) << "R01, B01 and G01 are used";
    // colourPicked takes the popup's current record, so one has to be current before the call.
    tab.Qry_BasicColor().first();
    tab.colourPicked();
    EXPECT_EQ(tab.lines().lines.last().color, u"无号"_s);
    // Cancel drops both the picked green line and the line added by hand, which leaves the two
    // stored lines.
    run(*window, u"tbSizeColor_Cancel"_s);
    EXPECT_EQ(tab.lines().lines.size(), 2);

    // "重置颜色" and cancel keep the fabric rows; a save deletes them.
    for (const bool save : {false, true}) {
        AnswerNextDialog(
            [](QWidget *dialog) {
                BasicColourPage &page = static_cast<TPublicFrm *>(dialog)->colourPage();
                page.colourGrid()->ticks()->setTicked(0, true);
                page.okButton()->click();
            },
            "TPublicFrm");
        RunUserOperation([&] { tab.N_AddClick(true); });
        EXPECT_EQ(tab.lines().lines.size(), 1);
        run(*window, save ? u"tbSizeColor_Save"_s : u"tbSizeColor_Cancel"_s);
        EXPECT_EQ(count(u"JqsetFabric"_s, u"LID = '{T}'"_s), save ? 0 : 1);
    }
    EXPECT_EQ(count(u"JqStyleColor"_s, u"LID = '{T}'"_s), 1);
}

TEST_P(ColourSizeTest, SizePicksAddOrResetColumns)
{
    for (const auto &[size, serial] :
         {std::pair{u"S"_s, 1}, std::pair{u"M"_s, 2}, std::pair{u"L"_s, 3}, std::pair{u"XL"_s, 4}})
        insertRow(u"JqBasicSize"_s,
                  {{u"cSize"_s, size},
                   {u"iSerialNo"_s, serial},
                   {u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode)}});
    auto window = editor();
    ColourSizeTab &tab = window->colourSizes();
    const auto pick = [&](const QList<int> &rows, bool reset) {
        AnswerNextDialog(
            [rows](QWidget *dialog) {
                BasicSizePage &page = static_cast<TPublicFrm *>(dialog)->sizePage();
                for (int row : rows)
                    page.cxGridDBTableView2()->ticks()->setTicked(row, true);
                page.okButton()->click();
            },
            "TPublicFrm");
        RunUserOperation([&] { tab.MenuAddClick(reset); });
    };
    // Rows 1 and 3 are M and XL. M is already in the grid, so one column is added and none is
    // doubled.
    pick({1, 3}, false);
    EXPECT_EQ(tab.lines().sizes, (QStringList{u"S"_s, u"M"_s, u"L"_s, u"XL"_s}));
    run(*window, u"tbSizeColor_Save"_s);
    // The new size gets stored rows at once, with 0 where nothing was entered.
    EXPECT_TRUE(stored().contains(u"R01 XL 0"_s));
    // Rows 0 and 2 are S and L, which now make up the whole grid in place of the four sizes.
    pick({0, 2}, true);
    EXPECT_EQ(tab.lines().sizes, (QStringList{u"S"_s, u"L"_s}));
    EXPECT_EQ(tab.lines().lines.first().quantity(2), 2) << "L takes column 2's quantity";
    EXPECT_TRUE(tab.cxGrid5()->isColumnHidden(ColourSizeModel::FirstSize + 2));
    run(*window, u"tbSizeColor_Cancel"_s);
    // Cancel returns to the last save, which already included XL, so four sizes come back and not
    // the original three.
    EXPECT_EQ(tab.lines().sizes.size(), 4);
}

TEST_P(ColourSizeTest, ThirtySizesAreSaved)
{
    connection().execute(u"DELETE FROM JqStyleSize"_s);
    for (int i = 1; i <= 30; ++i)
        insertRow(u"JqStyleSize"_s,
                  {{u"LID"_s, u"{T}"_s}, {u"iSerialNo"_s, i}, {u"cSize"_s, u"Z%1"_s.arg(i)}});
    // Every stored quantity has to name one of the new sizes, so all five rows move to Z1. After
    // the save there is one row per colour and size, 2 x 30 = 60, however many shared Z1 before.
    connection().execute(u"UPDATE JqSize SET cSize = 'Z1'"_s);
    auto window = openEditor(u"{T}"_s, TSizeFrm::ColoursAndSizes);
    run(*window, u"tbSizeColor_Edit"_s);
    run(*window, u"tbSizeColor_Save"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = '{T}'"_s), 30);
    EXPECT_EQ(count(u"JqSize"_s, u"LID = '{T}'"_s), 60);
}

TEST_P(ColourSizeTest, SizesPastTheShownColumnsKeepTheirQuantitiesThroughOpenAndSave)
{
    connection().execute(u"DELETE FROM JqStyleSize"_s);
    connection().execute(u"DELETE FROM JqSize"_s);
    QList<QVariantList> sizes;
    QList<QVariantList> quantities;
    // This makes 100 sizes by 50 colours, 5000 quantities. Each one encodes its place, for example
    // 7703 for size 77 and colour 3, so lost or zeroed rows change the sum.
    for (int size = 1; size <= 100; ++size) {
        sizes << QVariantList{u"{T}"_s, size, u"Z%1"_s.arg(size)};
        for (int colour = 1; colour <= 50; ++colour)
            quantities << QVariantList{
                u"{T}"_s,           colour, u"C%1"_s.arg(colour), u"色%1"_s.arg(colour), u"Z%1"_s.arg(size),
                size * 100 + colour};
    }
    InsertRowsInBatches(data().ADOConnection1(), u"JqStyleSize"_s, {u"LID"_s, u"iSerialNo"_s, u"cSize"_s},
                        sizes);
    InsertRowsInBatches(data().ADOConnection1(), u"JqSize"_s,
                        {u"LID"_s, u"iSerialNo"_s, u"cColorNo"_s, u"cColor"_s, u"cSize"_s, u"fNum"_s},
                        quantities);
    const QString sum = u"SELECT SUM(fNum) FROM JqSize WHERE LID = '{T}'"_s;
    // The sum is the whole number 25377500, which a double holds exactly, so comparing for
    // equality is sound.
    const double before = value(sum).toDouble();
    auto window = editor();
    EXPECT_EQ(window->colourSizes().lines().shownSizes(), 50);
    // The notice may arrive as a toast or as a box; what matters is that the user is told the full
    // number of sizes.
    const QString told = (toastTexts() + boxTexts()).join(u' ');
    EXPECT_TRUE(told.contains(u"100个尺码"_s)) << told.toStdString();
    run(*window, u"tbSizeColor_Edit"_s);
    run(*window, u"tbSizeColor_Save"_s);
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = '{T}'"_s), 100);
    EXPECT_EQ(count(u"JqSize"_s, u"LID = '{T}'"_s), 5000);
    EXPECT_EQ(value(sum).toDouble(), before);
    // Size 77 lies beyond the 50 shown columns and must keep both its name and its serial number.
    EXPECT_EQ(value(u"SELECT cSize FROM JqStyleSize WHERE LID = '{T}' AND iSerialNo = 77"_s).toString(),
              u"Z77"_s);
}

QELVO_BACKEND_TESTS(ColourSizeTest);

} // namespace
