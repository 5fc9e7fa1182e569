/*
 * Tests the size chart from its arithmetic up to the stored rows. The plain tests call the grading
 * and line-building functions on hand-made maps, where size values sit under "1", "2" and so on
 * and increments under "cAdd1", "cAdd2". The database tests store a sheet with its sizes and
 * measures, open the editor on it, trigger the tab's commands and compare both the models and the
 * JqMeasure rows. Before-washing and after-washing lines share that table and differ by
 * bBeforeOrAfter, so many checks look at one side and then at the other. Since the chart is read
 * when an editor opens, rows are changed before the window is made.
 */
#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "EditingTableView.h"
#include "InchFraction.h"
#include "SheetHeaderBoxes.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "SizeChartLines.h"
#include "SizeChartModel.h"
#include "SizeChartTab.h"
#include "SizeGrading.h"
#include "TSizeFrm.h"
#include "UserAccountStore.h"
#include "WorkbookScript.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the values under consecutive keys counted from 1, as the chart's lines hold them: {"50",
// "52"} gives "1"=50 and "2"=52, and with the prefix "cAdd" the keys are cAdd1 and cAdd2.
QVariantMap lineOf(const QStringList &values, const QString &prefix = QString())
{
    QVariantMap line;
    for (int i = 0; i < values.size(); ++i)
        line.insert(prefix + QString::number(i + 1), values.at(i));
    return line;
}

// The reverse of lineOf for the first count keys. A missing key reads as an empty text, so the
// result has count entries whatever the line holds.
QStringList valuesOf(const QVariantMap &line, int count, const QString &prefix = QString())
{
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << line.value(prefix + QString::number(i)).toString();
    return values;
}

// The base size's position counts from 1 and ignores case: "m" finds M at 2. An empty name or one
// not among the sizes falls back to 1.
TEST(SizeGrading, IncrementsFollowTheValuesAndTheReverse)
{
    const QStringList sizes{u"S"_s, u"M"_s, u"L"_s, u"XL"_s};
    const int base = SizeGrading::BaseSizeIndex(sizes, u"m"_s);
    EXPECT_EQ(base, 2);
    EXPECT_EQ(SizeGrading::BaseSizeIndex(sizes, QString()), 1);
    EXPECT_EQ(SizeGrading::BaseSizeIndex(sizes, u"XXL"_s), 1);
    struct Case
    {
        const char *label;
        QStringList values;
        // Chooses the direction. When false, the increments are worked out from the values; when
        // true, the increments are the source and the values are rewritten from them.
        bool incrementTab;
        bool inch;
        QStringList increments;
        QStringList expectedValues;
        QStringList expectedIncrements;
    };
    // With M as the base, 50, 52, 54, 57 give the increments 50-52=-2, 0, 2 and 57-52=5. The other
    // way round, the increment 4 turns the stale 55 into 52+4=56. An empty base value leaves
    // nothing to subtract from, and each increment becomes 0.
    const Case cases[] = {
        {"posted",
         {u"50"_s, u"52"_s, u"54"_s, u"57"_s},
         false,
         false,
         {},
         {},
         {u"-2"_s, u"0"_s, u"2"_s, u"5"_s}},
        {"inch posted",
         {u"19'1/2"_s, u"20"_s, u"20'1/2"_s, u"21"_s},
         false,
         true,
         {},
         {},
         {u"-1/2"_s, u"0"_s, u"1/2"_s, u"1"_s}},
        {"empty base",
         {u"50"_s, QString(), u"54"_s, QString()},
         false,
         false,
         {},
         {},
         {u"0"_s, u"0"_s, u"0"_s, u"0"_s}},
        {"increment tab",
         {u"50"_s, u"52"_s, u"54"_s, u"55"_s},
         true,
         false,
         {u"-2"_s, u"0"_s, u"2"_s, u"4"_s},
         {u"50"_s, u"52"_s, u"54"_s, u"56"_s},
         {}},
        // Differences read at the precision of the typed values, never a binary remainder.
        {"decimals posted",
         {u"70.1"_s, u"72"_s, u"74.4"_s, u"76.85"_s},
         false,
         false,
         {},
         {},
         {u"-1.9"_s, u"0"_s, u"2.4"_s, u"4.85"_s}},
        {"decimal increments",
         {u"70"_s, u"72.2"_s, u"74"_s, u"76"_s},
         true,
         false,
         {u"-0.1"_s, u"0"_s, u"2.2"_s, u"0.3"_s},
         {u"72.1"_s, u"72.2"_s, u"74.4"_s, u"72.5"_s},
         {}},
    };
    for (const Case &c : cases) {
        QVariantMap line = lineOf(c.values);
        // The increments go into the same line beside the values. A case without increments adds
        // no keys here.
        line.insert(lineOf(c.increments, u"cAdd"_s));
        SizeGrading::ApplyIncrements(line, 4, base, c.incrementTab, c.inch);
        // An empty expectation means that this half of the line is not checked in that case.
        if (!c.expectedIncrements.isEmpty()) {
            EXPECT_EQ(valuesOf(line, 4, u"cAdd"_s), c.expectedIncrements) << c.label;
        }
        if (!c.expectedValues.isEmpty()) {
            EXPECT_EQ(valuesOf(line, 4), c.expectedValues) << c.label;
        }
    }
    // A "," locale does not change the texts.
    const QLocale before;
    // German writes decimals with a comma, so a conversion that followed the default locale would
    // give "2,1" for 52.1-50. The default is process-wide and is put back before the check, so
    // that later tests do not inherit it.
    QLocale::setDefault(QLocale(QLocale::German));
    QVariantMap line = lineOf({u"50"_s, u"51"_s, u"52.1"_s});
    SizeGrading::ApplyIncrements(line, 3, 1, false, false);
    QLocale::setDefault(before);
    EXPECT_EQ(line.value(u"cAdd3"_s).toString(), u"2.1"_s);
}

// A step fills each size with the base value plus the step times the distance from the base: step
// 2 on 52 at position 2 gives 50, 52, 54, 56. A step or base value that cannot be used makes the
// call return false.
TEST(SizeGrading, AGradingStepFillsTheLineFromItsBase)
{
    struct Case
    {
        const char *label;
        QString step;
        QString baseValue;
        bool inch;
        QStringList expected; // empty: the line is unchanged
    };
    // "tenths" guards against binary remainders, since 0.1+0.2 in doubles prints as
    // 0.30000000000000004 at full precision. The refused cases cover signs, malformed numbers, a
    // decimal point on an inch line, a zero denominator and empty texts.
    const Case cases[] = {
        {"decimal", u"2"_s, u"52"_s, false, {u"50"_s, u"52"_s, u"54"_s, u"56"_s}},
        {"tenths", u"0.1"_s, u"0.2"_s, false, {u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s}},
        {"inch",
         DecimalTextToFraction(u"0.5"_s, true),
         u"20"_s,
         true,
         {u"19'1/2"_s, u"20"_s, u"20'1/2"_s, u"21"_s}},
        {"minus", u"-1"_s, u"52"_s, false, {}},
        {"two points", u"1.2.3"_s, u"52"_s, false, {}},
        {"letters", u"a"_s, u"52"_s, false, {}},
        {"point in inch", u"1/2"_s, u"20.5"_s, true, {}},
        {"zero denominator", u"1/0"_s, u"20"_s, true, {}},
        {"empty step", QString(), u"52"_s, false, {}},
        {"empty base", u"2"_s, QString(), false, {}},
    };
    EXPECT_EQ(DecimalTextToFraction(u"0.5"_s, true), u"1/2"_s);
    for (const Case &c : cases) {
        // The letters are placeholders that a successful step must overwrite. In a refused case
        // they would also show a line that was changed halfway, because the whole line is compared
        // with its copy.
        QVariantMap line = lineOf({u"x"_s, c.baseValue, u"y"_s, u"z"_s});
        const QVariantMap before = line;
        const bool graded = SizeGrading::ApplyGradingStep(line, c.step, 4, 2, false, c.inch);
        EXPECT_EQ(graded, !c.expected.isEmpty()) << c.label;
        if (c.expected.isEmpty()) {
            EXPECT_EQ(line, before) << c.label;
            continue;
        }
        EXPECT_EQ(valuesOf(line, 4), c.expected) << c.label;
        EXPECT_EQ(line.value(u"cGrading"_s).toString(), c.step) << c.label;
    }
    // 24 sizes: the step fills 1 to 20 only.
    QStringList values(24, u"k"_s);
    // The base is position 1 with the value 10, so position 20 holds 10+19*1=29, while position 21
    // keeps its "k".
    values[0] = u"10"_s;
    QVariantMap line = lineOf(values);
    ASSERT_TRUE(SizeGrading::ApplyGradingStep(line, u"1"_s, 24, 1, false, false));
    EXPECT_EQ(line.value(u"20"_s).toString(), u"29"_s);
    EXPECT_EQ(line.value(u"21"_s).toString(), u"k"_s);
}

// Value rows join their line through the stored iSerialNo, here 2 and 5, and the built lines are
// then renumbered 1 and 2. Stored numbers may therefore have gaps.
TEST(SizeChartLines, LinesFindTheirRowsByTheStoredNumber)
{
    const QList<QVariantMap> lineRows{{{u"iSerialNo"_s, 2}, {u"cPositionCN"_s, u"胸围"_s}},
                                      {{u"iSerialNo"_s, 5}, {u"cPositionCN"_s, u"衣长"_s}}};
    const QList<QVariantMap> valueRows{
        {{u"iSerialNo"_s, 2}, {u"cPositionCN"_s, u"胸围"_s}, {u"cSize"_s, u"m"_s}, {u"fNum"_s, u"52"_s}},
        {{u"iSerialNo"_s, 5}, {u"cPositionCN"_s, u"衣长"_s}, {u"cSize"_s, u"S"_s}, {u"fNum"_s, u"70"_s}},
        {{u"iSerialNo"_s, 5}, {u"cPositionCN"_s, u"衣长"_s}, {u"cSize"_s, u"XL"_s}, {u"fNum"_s, u"99"_s}}};
    // The size "m" lands in column 2 because sizes are matched without regard to case. The XL row
    // has no column among S and M and is left out.
    const QList<QVariantMap> lines = SizeChartLines::BuildLines({u"S"_s, u"M"_s}, lineRows, valueRows);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).value(u"iSerialNo"_s).toInt(), 1);
    EXPECT_EQ(lines.at(0).value(u"2"_s).toString(), u"52"_s);
    EXPECT_EQ(lines.at(1).value(u"iSerialNo"_s).toInt(), 2);
    EXPECT_EQ(lines.at(1).value(u"1"_s).toString(), u"70"_s);
    // Going back gives one row per line and size, 2*2=4, line by line, so index 1 is the first
    // line at size M. The last argument marks the rows as after washing, and a line without dates
    // yields a null tRecDate.
    const QList<QVariantMap> rows =
        SizeChartLines::RowsOfLines(lines, {u"S"_s, u"M"_s}, u"{T}"_s, u"{B}"_s, true);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(1).value(u"cSize"_s).toString(), u"M"_s);
    EXPECT_EQ(rows.at(1).value(u"bBeforeOrAfter"_s).toInt(), 1);
    EXPECT_TRUE(rows.at(1).value(u"tRecDate"_s).isNull());
}

// Sheet {T} of u1, sizes S, M, L, XL, base "m"; before washing lines 1 胸围 and 2 衣长.
class SizeChartTest : public SheetsTest
{
protected:
    // The second line has values for S and M alone, so its L and XL are blank in the chart. Tests
    // that save rely on this to see how blanks are stored.
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{T}"_s, u"T-1"_s, u"ST-1"_s,
                 {{u"cStandardSize"_s, u"m"_s}, {u"cSizeExplain"_s, u"备注"_s}});
        sizes(u"LID"_s, {u"S"_s, u"M"_s, u"L"_s, u"XL"_s});
        measure(1, u"胸围"_s, {{u"S"_s, u"50"_s}, {u"M"_s, u"52"_s}, {u"L"_s, u"54"_s}, {u"XL"_s, u"56"_s}});
        measure(2, u"衣长"_s, {{u"S"_s, u"70"_s}, {u"M"_s, u"72"_s}});
    }
    // The owner is the name of the key column, "LID" or "SID", under which {T} is stored. The
    // serial numbers follow the order of the names.
    void sizes(const QString &owner, const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            insertRow(u"JqStyleSize"_s,
                      {{owner, u"{T}"_s}, {u"iSerialNo"_s, i + 1}, {u"cSize"_s, names.at(i)}});
    }
    // Inserts one row per size given. A before-washing row gets a null bBeforeOrAfter rather than
    // 0, so these tests also cover reading rows whose flag was not set.
    void measure(int serial, const QString &position, const QList<std::pair<QString, QString>> &values,
                 bool after = false)
    {
        for (const auto &[size, value] : values)
            insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{T}"_s},
                                       {u"iSerialNo"_s, serial},
                                       {u"cPositionCN"_s, position},
                                       {u"cSize"_s, size},
                                       {u"fNum"_s, value},
                                       {u"bBeforeOrAfter"_s, after ? QVariant(1) : QVariant()}});
    }
    // Opens {T} with the question about the chart side answered from sides. The callback must be
    // set before a command that asks it is run.
    std::unique_ptr<TSizeFrm> editor(int tab = TSizeFrm::SizeChart)
    {
        auto window = openEditor(u"{T}"_s, tab);
        window->sizeChart().askChartSide = [this]() -> std::optional<bool> {
            if (sides.isEmpty())
                return true;
            return sides.takeFirst();
        };
        return window;
    }
    // Triggers the command's action as a click would; the handlers run before this returns. In
    // these tests ToolButton24 adds a line, ToolButton25 starts an edit and ToolButton27 saves.
    static void run(TSizeFrm &window, const QString &command)
    {
        window.sizeChart().command(command)->trigger();
    }
    // Gives each row of one side as "serial position size value", read from the table and not from
    // the model. COALESCE counts a null flag as before washing. Sizes sort as text, hence L, M, S,
    // XL, and a blank value leaves a trailing space, as in "2 衣长 L ".
    QStringList stored(bool after = false)
    {
        QStringList rows;
        qelvo::ado::Recordset all(connection());
        EXPECT_TRUE(all.open(
            u"SELECT iSerialNo, cPositionCN, cSize, fNum FROM JqMeasure WHERE LID = '{T}' AND "
            "COALESCE(bBeforeOrAfter, 0) %1 1 ORDER BY iSerialNo, cSize"_s.arg(after ? u"="_s : u"<>"_s)));
        for (all.moveFirst(); !all.isEof(); all.moveNext())
            rows << QString::number(all.field(0).value().toInt()) + u" "_s + all.field(1).toText() + u" "_s +
                        all.field(2).toText() + u" "_s + all.field(3).toText();
        return rows;
    }
    // Replies to the chart-side question in the order asked: true is before washing, false after
    // washing. When the list is empty, the reply is true.
    QList<std::optional<bool>> sides;
};

TEST_P(SizeChartTest, TheChartIsBuiltFromTheStoredRows)
{
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    EXPECT_FALSE(chart.editing()) << "the chart starts browsing";
    EXPECT_EQ(chart.sizes(), (QStringList{u"S"_s, u"M"_s, u"L"_s, u"XL"_s}));
    ASSERT_EQ(chart.beforeModel()->lines.size(), 2);
    EXPECT_EQ(valuesOf(chart.beforeModel()->lines.at(0), 4),
              (QStringList{u"50"_s, u"52"_s, u"54"_s, u"56"_s}));
    EXPECT_EQ(chart.afterModel()->lines.size(), 0);
    EXPECT_EQ(chart.cxMemo1()->toPlainText(), u"备注"_s);
    EXPECT_EQ(chart.beforeModel()->basePosition(), 2);
    // Four sizes take the bands 6 to 9, so 6 + 3 is the last one shown and the next stays hidden.
    EXPECT_TRUE(chart.beforeHeader()->isBandVisible(6 + 3));
    EXPECT_FALSE(chart.beforeHeader()->isBandVisible(6 + 4));
    EXPECT_FALSE(chart.beforeHeader()->isBandVisible(56));
    // The increment tab shows the increment band instead.
    window->cxPageControl1()->setCurrentIndex(TSizeFrm::Increments);
    EXPECT_TRUE(chart.beforeHeader()->isBandVisible(56));
    EXPECT_FALSE(chart.beforeHeader()->isBandVisible(6));
}

// The flag row is replaced before each editor is made, so that the new window starts with that
// setting. The columns of a fifth size stay hidden even with the flag on, as the sheet has four
// sizes.
TEST_P(SizeChartTest, SystemFlagC15ShowsTheWashingColumnsOfEachSize)
{
    for (const bool on : {false, true}) {
        connection().execute(u"DELETE FROM QoSetSystem"_s);
        insertRow(u"QoSetSystem"_s, {{u"MID"_s, u"{SYS}"_s}, {u"c15"_s, on ? 1 : 0}});
        auto window = editor();
        EditingTableView *grid = window->sizeChart().beforeGrid();
        for (const QString &field : {u"cB1"_s, u"cA4"_s, u"tRecDate2"_s})
            EXPECT_EQ(grid->isColumnHidden(SizeChartModel::ColumnOf(field)), !on) << field.toStdString();
        EXPECT_TRUE(grid->isColumnHidden(SizeChartModel::ColumnOf(u"cB5"_s))) << "no fifth size";
        EXPECT_FALSE(grid->isColumnHidden(SizeChartModel::ColumnOf(u"4"_s)));
    }
}

// The three sizes under SID win over the five under LID, so the chart has no XL column. Saving
// rewrites the side from the chart: the stored XL value 56 disappears, and the blank L of 衣长 gets
// a row of its own.
TEST_P(SizeChartTest, SizesUnderTheSheetKeyComeFirstAndRemovedSizesGoOnSave)
{
    connection().execute(u"DELETE FROM JqStyleSize"_s);
    sizes(u"SID"_s, {u"S"_s, u"M"_s, u"L"_s});
    sizes(u"LID"_s, {u"S"_s, u"M"_s, u"L"_s, u"XL"_s, u"XXL"_s});
    auto window = editor();
    EXPECT_EQ(window->sizeChart().sizes().size(), 3);
    run(*window, u"ToolButton25"_s);
    run(*window, u"ToolButton27"_s);
    EXPECT_EQ(stored(), (QStringList{u"1 胸围 L 54"_s, u"1 胸围 M 52"_s, u"1 胸围 S 50"_s, u"2 衣长 L "_s,
                                     u"2 衣长 M 72"_s, u"2 衣长 S 70"_s}));
}

// Choosing the after-washing side limits both the edit and the save to that side. The save writes
// a row for each of the four sizes, though a single one was stored before.
TEST_P(SizeChartTest, EachSideIsSavedApartWithItsDates)
{
    measure(1, u"腰围"_s, {{u"S"_s, u"40"_s}}, true);
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    ASSERT_EQ(chart.afterModel()->lines.size(), 1);
    sides = {false};
    run(*window, u"ToolButton25"_s);
    // M is the base size, so the 41 typed here makes the increment of S 40-41=-1, which the last
    // check reads from cAddNum.
    chart.afterModel()->setData(chart.afterModel()->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"41"_s);
    chart.afterModel()->setData(chart.afterModel()->index(0, SizeChartModel::ColumnOf(u"tRecDate1"_s)),
                                u"2026-03-04"_s);
    run(*window, u"ToolButton27"_s);
    EXPECT_EQ(stored(true),
              (QStringList{u"1 腰围 L "_s, u"1 腰围 M 41"_s, u"1 腰围 S 40"_s, u"1 腰围 XL "_s}));
    EXPECT_EQ(stored().size(), 6) << "the before-washing rows are kept";
    // The date was entered for the first size alone, so of the four rows written three have none.
    EXPECT_EQ(count(u"JqMeasure"_s, u"bBeforeOrAfter = 1 AND tRecDate IS NULL"_s), 3);
    EXPECT_EQ(value(u"SELECT tRecDate FROM JqMeasure WHERE bBeforeOrAfter = 1 AND cSize = 'S'"_s).toDate(),
              QDate(2026, 3, 4));
    EXPECT_EQ(value(u"SELECT cAddNum FROM JqMeasure WHERE bBeforeOrAfter = 1 AND cSize = 'S'"_s).toString(),
              u"-1"_s);
}

// No save command is run here: the deletion itself has to write the chart. The third line goes and
// the ones below move up, so P4 is stored as 3 and P5 as 4.
TEST_P(SizeChartTest, DeletingALineRenumbersAndStoresAtOnce)
{
    connection().execute(u"DELETE FROM JqMeasure"_s);
    for (int i = 1; i <= 5; ++i)
        measure(i, u"P%1"_s.arg(i), {{u"S"_s, QString::number(i)}});
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    // Only line 3 is selected, whatever keys earlier tests left held.
    chart.beforeGrid()->selectionModel()->setCurrentIndex(
        chart.beforeModel()->index(2, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Answers Yes to the question asked by the deletion.
    answers = {true};
    run(*window, u"ToolButton26"_s);
    QStringList kept;
    // The values were entered for S alone, so the rows of other sizes say nothing about which
    // lines were kept.
    for (const QString &row : stored())
        if (row.contains(u" S "_s))
            kept << row;
    EXPECT_EQ(kept, (QStringList{u"1 P1 S 1"_s, u"2 P2 S 2"_s, u"3 P4 S 4"_s, u"4 P5 S 5"_s}));
}

// A completed save would leave 2 lines * 4 sizes = 8 rows. Finding the 6 rows from the set-up
// shows that the old rows survived the failure, and the tab stays in edit so that the user's work
// is not lost.
TEST_P(SizeChartTest, AFailedInsertKeepsTheSideAndTheEdit)
{
    auto window = editor();
    run(*window, u"ToolButton25"_s);
    failInsertsInto(u"JqMeasure"_s);
    run(*window, u"ToolButton27"_s);
    allowInsertsInto(u"JqMeasure"_s);
    EXPECT_EQ(stored().size(), 6);
    EXPECT_TRUE(window->sizeChart().editing());
}

// The added line is the third, at model row 2 with serial number 3. Its base value 20 and a step
// of 1/2 give 19'1/2, 20, 20'1/2 and 21, so the increment stored for XL is 21-20=1.
TEST_P(SizeChartTest, InchSheetsStoreFractions)
{
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    run(*window, u"ToolButton24"_s);
    chart.ckIsInch()->setChecked(true);
    SizeChartModel *model = chart.beforeModel();
    model->setData(model->index(2, SizeChartModel::ColumnOf(u"2"_s)), u"20"_s);
    chart.ApplyGradingStep(2, DecimalTextToFraction(u"0.5"_s, true));
    run(*window, u"ToolButton27"_s);
    EXPECT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{T}'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT fNum FROM JqMeasure WHERE iSerialNo = 3 AND cSize = 'S'"_s).toString(),
              u"19'1/2"_s);
    EXPECT_EQ(value(u"SELECT cAddNum FROM JqMeasure WHERE iSerialNo = 3 AND cSize = 'XL'"_s).toString(),
              u"1"_s);
    // A second editor reads the sheet afresh, which shows that the inch flag and the fraction come
    // from the database and not from the first window.
    auto again = editor();
    EXPECT_TRUE(again->sizeChart().ckIsInch()->isChecked());
    EXPECT_EQ(again->sizeChart().beforeModel()->lines.at(2).value(u"1"_s).toString(), u"19'1/2"_s);
}

// An entry that is no measure is refused: setData returns false, the cell keeps its value and one
// message box appears. Whether "1/2" or "70.5" fits depends on the inch setting, so that is
// switched before each entry.
TEST_P(SizeChartTest, MeasuresAreNumbersOrInchFractions)
{
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    run(*window, u"ToolButton24"_s);
    SizeChartModel *model = chart.beforeModel();
    const QModelIndex cell = model->index(2, SizeChartModel::ColumnOf(u"2"_s));
    const QModelIndex remark = model->index(2, SizeChartModel::ColumnOf(u"cDesc"_s));
    struct Case
    {
        bool inch;
        QString typed;
        bool taken;
    };
    const Case cases[] = {{false, u"4x1.5"_s, false}, {false, u"70.5"_s, true},  {false, u"1/2"_s, false},
                          {true, u"20'1/2"_s, true},  {true, u"4x1.5"_s, false}, {true, u"1/0"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        chart.ckIsInch()->setChecked(c.inch);
        boxes.boxes.clear();
        // The cell is shared by the cases, so the value to be kept is whatever the last accepted
        // entry left there.
        const QVariant before = model->data(cell);
        EXPECT_EQ(model->setData(cell, c.typed), c.taken);
        EXPECT_EQ(model->data(cell), c.taken ? QVariant(c.typed) : before);
        EXPECT_EQ(boxes.boxes.size(), c.taken ? 0 : 1);
    }
    // Texts that are no measurement stay free.
    EXPECT_TRUE(model->setData(remark, u"4x1.5 折边"_s));
}

// The unit is shown when the sheet's style number finds a style row that has one. A style without
// a unit, or a sheet without a style, falls back to the plain "+".
TEST_P(SizeChartTest, TheToleranceCaptionNamesTheStylesUnit)
{
    struct Case
    {
        QString style;
        QVariant unit;
        QString caption;
    };
    for (const Case &c : {Case{u"ST-1"_s, u"cm"_s, u"(+/-) cm"_s}, Case{u"ST-1"_s, QVariant(), u"+"_s},
                          Case{QString(), u"cm"_s, u"+"_s}}) {
        connection().execute(u"DELETE FROM JqBasicStyle"_s);
        insertRow(u"JqBasicStyle"_s, {{u"cCompStyleNo"_s, u"ST-1"_s}, {u"cSizeUnit"_s, c.unit}});
        connection().execute(u"UPDATE JqTemplete SET cCompStyleNo = ?"_s, QVariantList{c.style});
        auto window = editor();
        EXPECT_EQ(window->sizeChart().beforeModel()->toleranceCaption(), c.caption) << c.style.toStdString();
    }
}

TEST_P(SizeChartTest, TemplatesFillTheLineAndCopyDownGrades)
{
    insertRow(u"JqSizeTemplete"_s,
              {{u"MID"_s, u"{ST}"_s},
               {u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode)},
               {u"cType"_s, u"上衣"_s},
               {u"cNumber"_s, u"A1"_s},
               {u"cDesc"_s, u"平量"_s},
               {u"cPositionCN"_s, u"肩宽"_s},
               {u"cPositionEN"_s, u"Shoulder"_s},
               {u"cTolerance"_s, u"1"_s},
               {u"cKsize"_s, u"M"_s},
               {u"cUnit"_s, u"cm"_s}});
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    run(*window, u"ToolButton25"_s);
    // The double-click handler copies the template's current record into the grid's current line,
    // so both must be positioned before it is called.
    chart.beforeGrid()->setCurrentIndex(chart.beforeModel()->index(1, 2));
    chart.Qry_SizeTemplate().first();
    chart.cxGridDBTableView4CellDblClick();
    const QVariantMap line = chart.beforeModel()->lines.at(1);
    // Joins the eight filled fields into one text. The template's cNumber arrives as cSizeType and
    // its cKsize as cFb; the others keep their names. The former position 衣长 is replaced by 肩宽.
    EXPECT_EQ(line.value(u"cSizeType"_s).toString() + line.value(u"cFb"_s).toString() +
                  line.value(u"cType"_s).toString() + line.value(u"cDesc"_s).toString() +
                  line.value(u"cPositionCN"_s).toString() + line.value(u"cPositionEN"_s).toString() +
                  line.value(u"cTolerance"_s).toString() + line.value(u"cUnit"_s).toString(),
              u"A1M上衣平量肩宽Shoulder1cm"_s);

    // Copy down: "尺寸分类" copies nothing, a size copies and clears the step, "档差" grades.
    SizeChartModel *model = chart.beforeModel();
    // The steps are written straight into the lines, without setData, so the size values are not
    // regraded yet.
    model->lines[0].insert(u"cGrading"_s, u"2"_s);
    model->lines[1].insert(u"cGrading"_s, u"5"_s);
    // Copies from the first line downwards in the column that is current, answering Yes to the
    // question. The column decides what the command does.
    const auto copyDown = [&](const QString &field) {
        chart.beforeGrid()->setCurrentIndex(model->index(0, SizeChartModel::ColumnOf(field)));
        answers = {true};
        run(*window, u"ToolButton9"_s);
    };
    // The first line has no cType, so copying it would have blanked the 上衣 that the template put
    // into the second line.
    copyDown(u"cType"_s);
    EXPECT_EQ(model->lines.at(1).value(u"cType"_s).toString(), u"上衣"_s);
    // The step 2 of the first line is applied to the second line's own base value: 72 gives 70,
    // 72, 74, 76. The first line's measures are not copied.
    copyDown(u"cGrading"_s);
    EXPECT_EQ(valuesOf(model->lines.at(1), 4), (QStringList{u"70"_s, u"72"_s, u"74"_s, u"76"_s}));
    // The 54 replaces a 74 that followed from the step. The line no longer fits its step, so
    // cGrading is emptied.
    copyDown(u"3"_s);
    EXPECT_EQ(model->lines.at(1).value(u"3"_s).toString(), u"54"_s);
    EXPECT_EQ(model->lines.at(1).value(u"cGrading"_s).toString(), QString());

    // "计算档差" on the current line.
    chart.askGradingStep = [] { return std::optional<QString>(u"3"_s); };
    // The step 3 entered for the first line is counted from its base value 52 and gives 52-3=49,
    // 52, 55 and 58.
    chart.beforeGrid()->setCurrentIndex(model->index(0, 2));
    run(*window, u"ToolButton8"_s);
    EXPECT_EQ(valuesOf(model->lines.at(0), 4), (QStringList{u"49"_s, u"52"_s, u"55"_s, u"58"_s}));
    EXPECT_EQ(model->lines.at(0).value(u"cGrading"_s).toString(), u"3"_s);
}

// A line has a value column per size, so without sizes the add command stops at a message telling
// the user to set them first.
TEST_P(SizeChartTest, WithoutSizesNoLineIsAdded)
{
    connection().execute(u"DELETE FROM JqStyleSize"_s);
    auto window = editor();
    run(*window, u"ToolButton24"_s);
    EXPECT_EQ(boxTexts(), QStringList{u"尚未设置尺码无法新建记录，请先设置颜色尺码"_s});
}

TEST_P(SizeChartTest, AWorkbooksLinesAreAppendedToTheBeforeWashingChartAndStored)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"chart.xlsx"_s);
    // Row 3 has sizes only; column 12 lies past the sheet's four sizes.
    ASSERT_TRUE(RunWorkbookScript(
        {u"rows"_s, file,
         uR"([["分类", "代码", "部位", "Position", "要求", "单位", "公差", "S", "M", "L", "XL", "XXL"],
              ["上衣", "A", "肩宽", "Shoulder", "", "cm", "1", "50", "52", "54", "57", "99"],
              ["", "", "", "", "", "", "", "1", "2", "3", "4"]])"_s}));
    // An after-washing row that the import must leave alone; it is compared again once the file
    // has been read.
    measure(1, u"后长"_s, {{u"S"_s, u"60"_s}}, true);
    auto window = editor();
    SizeChartTab &chart = window->sizeChart();
    // Replaces the file dialog, so the import command gets this path without a user.
    chart.chooseFile = [file] { return file; };
    run(*window, u"ToolButton30"_s);
    // Two stored lines and one imported line. The worksheet row with sizes but no description is
    // passed over.
    ASSERT_EQ(chart.beforeModel()->lines.size(), 3);
    const QVariantMap line = chart.beforeModel()->lines.at(2);
    EXPECT_EQ(line.value(u"cPositionCN"_s).toString(), u"肩宽"_s);
    EXPECT_EQ(line.value(u"iSerialNo"_s).toInt(), 3);
    EXPECT_EQ(valuesOf(line, 4), (QStringList{u"50"_s, u"52"_s, u"54"_s, u"57"_s}));
    // The worksheet holds no increments; they are worked out on import from the sheet's base size
    // M: 50-52=-2, 0, 54-52=2 and 57-52=5.
    EXPECT_EQ((QStringList{line.value(u"cAdd1"_s).toString(), line.value(u"cAdd2"_s).toString(),
                           line.value(u"cAdd3"_s).toString(), line.value(u"cAdd4"_s).toString()}),
              (QStringList{u"-2"_s, u"0"_s, u"2"_s, u"5"_s}));
    // The import stores its lines itself and leaves the tab browsing, with no save command needed.
    EXPECT_FALSE(chart.editing());
    EXPECT_TRUE(stored().contains(u"3 肩宽 XL 57"_s));
    EXPECT_EQ(stored(true), QStringList{u"1 后长 S 60"_s});

    // Twice: the numbers go on. A failing store keeps the stored rows.
    run(*window, u"ToolButton30"_s);
    EXPECT_TRUE(stored().contains(u"4 肩宽 S 50"_s));
    // Taken after the second import, so the failing third one must leave both earlier imports in
    // place and add nothing.
    const QStringList before = stored();
    failInsertsInto(u"JqMeasure"_s);
    run(*window, u"ToolButton30"_s);
    allowInsertsInto(u"JqMeasure"_s);
    EXPECT_EQ(stored(), before);

    // Refused while the chart is edited.
    sides = {true};
    // Puts the before-washing side into edit, after which the import is refused with a message.
    run(*window, u"ToolButton25"_s);
    run(*window, u"ToolButton30"_s);
    EXPECT_EQ(boxTexts().last(), u"尺寸表处于编辑状态"_s);
}

// Columns are found by their captions and not by their place. A worksheet that does not fit is
// refused as a whole, with a message that names the columns or cells at fault.
TEST_P(SizeChartTest, AWorkbookIsReadByItsCaptionsOrRefusedWithTheColumnsItNeeds)
{
    struct Case
    {
        const char *name;
        QString rows; // the worksheet as JSON rows from A1
        // The imported line's position, tolerance and first two sizes; none when refused.
        QStringList line;
        QStringList refusalParts; // texts the refusal names
    };
    // In the second case "XS" stands seventh, where the tolerance would be expected, so reading by
    // place would take the measure 66 for a tolerance. The last case has the letter O in "5O" and
    // a tolerance of 66 against a smallest measure of 12. Row numbers in the messages count the
    // caption row as 1.
    const Case cases[] = {
        {"captions in another order",
         uR"js([["代码", "部位", "分类", "Position", "公差", "单位", "要求", "S", "M", "L", "XL"],
              ["A", "肩宽", "上衣", "Shoulder", "1", "cm", "", "44", "45", "46", "47"]])js"_s,
         {u"肩宽"_s, u"1"_s, u"44"_s, u"45"_s},
         {}},
        {"six describing columns, the sizes one column early",
         uR"js([["分类", "代码", "部位", "Position", "要求", "单位", "XS", "S", "M", "L"],
              ["上衣", "A", "胸围", "Chest", "", "cm", "66", "68", "70", "72"]])js"_s,
         {},
         {u"“公差”"_s, u"第7列的标题“XS”不是其中之一"_s}},
        {"a caption twice",
         uR"js([["分类", "代码", "部位", "部位", "要求", "单位", "公差", "S"],
              ["上衣", "A", "胸围", "Chest", "", "cm", "1", "50"]])js"_s,
         {},
         {u"第4列的标题“部位”重复"_s}},
        {"no header",
         uR"js([["上衣", "A", "胸围", "Chest", "", "cm", "1", "50"]])js"_s,
         {},
         {u"第1列的标题“上衣”不是其中之一"_s}},
        {"a size that is no measure and a tolerance larger than the measure",
         uR"js([["分类", "代码", "部位", "Position", "要求", "单位", "公差(±)", "S", "M"],
              ["上衣", "A", "胸围", "Chest", "", "cm", "1", "5O", "52"],
              ["上衣", "B", "袖口", "Cuff", "", "cm", "66", "12", "13"]])js"_s,
         {},
         {u"第2行第8列（尺码S）“5O”不是尺寸"_s, u"第3行的公差“66”大于其尺寸（最小为12）"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(u"chart.xlsx"_s);
        ASSERT_TRUE(RunWorkbookScript({u"rows"_s, file, c.rows}));
        // Taken before the import, so a refusal can be shown to have changed neither the table
        // nor, by the line count below, the chart.
        const QStringList before = stored();
        auto window = editor();
        SizeChartTab &chart = window->sizeChart();
        chart.chooseFile = [file] { return file; };
        const int shown = int(chart.beforeModel()->lines.size());
        boxes.boxes.clear();
        run(*window, u"ToolButton30"_s);
        // A refusal comes in a single box, so all the faults of a case are looked for in that one
        // text. The last case thus needs both of its bad rows reported together.
        if (c.line.isEmpty()) {
            ASSERT_EQ(boxTexts().size(), 1);
            for (const QString &part : c.refusalParts)
                EXPECT_TRUE(boxTexts().first().contains(part)) << boxTexts().first().toStdString();
            EXPECT_EQ(chart.beforeModel()->lines.size(), shown);
            EXPECT_EQ(stored(), before);
            continue;
        }
        EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'|').toStdString();
        ASSERT_EQ(chart.beforeModel()->lines.size(), shown + 1);
        // Imported lines go to the end of the chart, so the new one is the last.
        const QVariantMap line = chart.beforeModel()->lines.last();
        EXPECT_EQ(
            (QStringList{line.value(u"cPositionCN"_s).toString(), line.value(u"cTolerance"_s).toString(),
                         line.value(u"1"_s).toString(), line.value(u"2"_s).toString()}),
            c.line);
        EXPECT_EQ(line.value(u"cType"_s).toString(), u"上衣"_s);
        // The import was stored, so its rows are removed to let the next case start from the two
        // lines of the set-up.
        connection().execute(u"DELETE FROM JqMeasure WHERE cPositionCN = '肩宽'"_s);
    }
}

QELVO_BACKEND_TESTS(SizeChartTest);

} // namespace
