// Two users on one database, each in a process of their own: the second save of a sheet's
// header, size chart or the rows of one of its tabs from the same stored version is refused
// with the first user's name, and after a reload both changes are stored; rows of a tab the
// other user left alone are written with theirs.
#include "ClientDataSet.h"
#include "ColourSizeModel.h"
#include "ColourSizeTab.h"
#include "EditingTableView.h"
#include "FusingTab.h"
#include "MaterialsTab.h"
#include "PackingTab.h"
#include "SewingProcessTab.h"
#include "SewingProjectTab.h"
#include "SheetHeaderBoxes.h"
#include "SheetPicturesTab.h"
#include "SheetSession.h"
#include "SheetsTest.h"
#include "SizeChartModel.h"
#include "SizeChartTab.h"
#include "TSizeFrm.h"
#include "UserAccountStore.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::RunSecondProcess;
using qelvo::dbtest::SecondProcessValue;

namespace {

// The parent puts its orders under these names in the child's environment and the child reads them
// back under the same names, so both processes must share the constants.
const char *const SaveVariable = "QELVO_SECOND_SAVE";
const char *const MainVariable = "QELVO_SECOND_MAIN";
const char *const PicturesVariable = "QELVO_SECOND_PICTURES";

// Pending events are processed after the command, so work it posted to the event loop is done
// before the test looks at the editor.
void chartCommand(TSizeFrm &editor, const QString &name)
{
    editor.sizeChart().command(name)->trigger();
    QApplication::processEvents();
}

void setChartValue(TSizeFrm &editor, int size, const QString &value, int line = 0)
{
    SizeChartModel *chart = editor.sizeChart().beforeModel();
    chart->setData(chart->index(line, SizeChartModel::ColumnOf(QString::number(size))), value);
}

void colourCommand(TSizeFrm &editor, const QString &name)
{
    editor.colourSizes().command(name)->trigger();
    QApplication::processEvents();
}

// Sizes count from 1 while the columns start at FirstSize, hence the minus 1: size 2 lands in
// column FirstSize + 1. The row is fixed at 0, the only colour the fixture stores.
void setQuantity(TSizeFrm &editor, int size, int quantity)
{
    ColourSizeModel *lines = editor.colourSizes().model();
    lines->setData(lines->index(0, ColourSizeModel::FirstSize + size - 1), quantity);
}

// Reads the chart the editor holds, where storedChart reads the database. Without a first line the
// result is an empty text, not an access out of range.
QString chartValue(TSizeFrm &editor, int size)
{
    return editor.sizeChart().beforeModel()->lines.value(0).value(QString::number(size)).toString();
}

void trigger(QAction *action)
{
    action->trigger();
    QApplication::processEvents();
}

// A row of one of the sheet's tabs: edited to a text as the user does, then saved.
struct TabEdit
{
    // Also the middle part of the orders sent to the second process and the ending of the row
    // keys, as in {ROW-packing}. It must contain no colon, since the orders are split there.
    const char *name;
    int tab;
    // Chinese text, so it is read with fromUtf8; the other strings are plain ASCII and are read as
    // Latin-1.
    const char *record; // as the refusal names it
    const char *table;
    const char *column;
    // Puts the current row into editing and types the text, but saves nothing. The tests rely on
    // that gap to let the other user save in between.
    void (*edit)(TSizeFrm &, const QString &);
    void (*save)(TSizeFrm &);
    // The tab's rows, each known by its key; none where the tab's rows go as one.
    ClientDataSet *(*rows)(TSizeFrm &) = nullptr;
    // Null together with rows. Callers test rows before they use either pointer.
    void (*remove)(TSizeFrm &) = nullptr;
};

// Serves the three tabs whose commands go by number: 1 begins editing, 2 deletes and 3 saves.
// Editing has to begin first, and the field is then set in whichever row is current.
void editRow(SheetRowsTab &tab, const char *column, const QString &text)
{
    trigger(tab.command(1));
    tab.rows().setFieldValue(QString::fromLatin1(column), text);
}

// The entries are filled in the order of the struct's members. The pictures entry stops after
// save, so its rows and remove stay null and the tests that work row by row pass over it.
const TabEdit TabEdits[] = {
    {"packing", TSizeFrm::Packing, "包装/装箱/大烫要求", "JqPackImage", "cReamk",
     [](TSizeFrm &editor, const QString &text) { editRow(editor.packing(), "cReamk", text); },
     [](TSizeFrm &editor) { trigger(editor.packing().command(3)); },
     [](TSizeFrm &editor) { return &editor.packing().rows(); },
     [](TSizeFrm &editor) { trigger(editor.packing().command(2)); }},
    {"fusing", TSizeFrm::Fusing, "粘朴事项", "TemplateFusing", "cMemo",
     [](TSizeFrm &editor, const QString &text) { editRow(editor.fusing(), "cMemo", text); },
     [](TSizeFrm &editor) { trigger(editor.fusing().command(3)); },
     [](TSizeFrm &editor) { return &editor.fusing().rows(); },
     [](TSizeFrm &editor) { trigger(editor.fusing().command(2)); }},
    {"project", TSizeFrm::SewingProject, "缝制工程", "SewingProject", "cDesc",
     [](TSizeFrm &editor, const QString &text) { editRow(editor.sewingProject(), "cDesc", text); },
     [](TSizeFrm &editor) { trigger(editor.sewingProject().command(3)); },
     [](TSizeFrm &editor) { return &editor.sewingProject().rows(); },
     [](TSizeFrm &editor) { trigger(editor.sewingProject().command(2)); }},
    {"notes", TSizeFrm::SewingProcess, "缝制工艺", "WorkUpGuide", "cContent",
     [](TSizeFrm &editor, const QString &text) {
         // The note is typed into the memo rather than set in the dataset, so the way from the
         // widget to the stored row is tested too.
         trigger(editor.sewingProcess().command(u"tb_Edit_WorkUpGuide"_s));
         editor.sewingProcess().cxDBMemo1()->setPlainText(text);
     },
     [](TSizeFrm &editor) { trigger(editor.sewingProcess().command(u"tb_Save_WorkUpGuide"_s)); },
     [](TSizeFrm &editor) { return &editor.sewingProcess().ADOQuery2(); },
     [](TSizeFrm &editor) { trigger(editor.sewingProcess().command(u"tb_Del_WorkUpGuide"_s)); }},
    {"materials", TSizeFrm::Materials, "面料与辅料", "JqNeedMaterial", "cColor",
     [](TSizeFrm &editor, const QString &text) {
         // Here the text goes straight into the dataset; typing into the grid itself has a test of
         // its own further down.
         trigger(editor.materials().command(u"Material_Edit"_s));
         editor.materials().Qry_Cloth().setFieldValue(u"cColor"_s, text);
     },
     [](TSizeFrm &editor) { trigger(editor.materials().command(u"Material_Save"_s)); },
     [](TSizeFrm &editor) { return &editor.materials().Qry_Cloth(); },
     [](TSizeFrm &editor) { trigger(editor.materials().command(u"Material_Delete"_s)); }},
    {"pictures", TSizeFrm::Pictures, "样板图片", "JqTempletPic", "cPicName",
     [](TSizeFrm &editor, const QString &text) {
         trigger(editor.sheetPictures().command(u"ToolButton4"_s));
         editor.sheetPictures().nameBox()->setText(text);
     },
     [](TSizeFrm &editor) { trigger(editor.sheetPictures().command(u"ToolButton6"_s)); }},
};

// Null is an ordinary result: the second process uses it to tell orders for a tab from those for
// the header, the colours or the chart. For "chart:48" it is asked for "48", which names no tab. A
// pointer found stays valid, as the table is static.
const TabEdit *tabEdit(const QString &name)
{
    for (const TabEdit &edit : TabEdits)
        if (name == QLatin1String(edit.name))
            return &edit;
    return nullptr;
}

// The sheet {T} of u1: sizes S, M, L, the colour R01 with 1, 2, 3 and the line 胸围 50, 52,
// 54 before washing.
class TwoUsersSaveTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base only returns from the base's own function. Without
        // the check below, the inserts would go on without a working setup.
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{T}"_s, u"T-1"_s, u"ST-1"_s);
        const QStringList sizes{u"S"_s, u"M"_s, u"L"_s};
        for (int i = 0; i < sizes.size(); ++i) {
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{T}"_s}, {u"iSerialNo"_s, i + 1}, {u"cSize"_s, sizes.at(i)}});
            // A line of the chart is stored as one row per size, and the rows of a line share
            // iSerialNo. The value goes in as text: 50 for i = 0, 52 for i = 1, 54 for i = 2.
            insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{T}"_s},
                                       {u"iSerialNo"_s, 1},
                                       {u"cPositionCN"_s, u"胸围"_s},
                                       {u"cSize"_s, sizes.at(i)},
                                       {u"fNum"_s, QString::number(50 + 2 * i)}});
            insertRow(u"JqSize"_s, {{u"LID"_s, u"{T}"_s},
                                    {u"iSerialNo"_s, 1},
                                    {u"cColorNo"_s, u"R01"_s},
                                    {u"cColor"_s, u"红"_s},
                                    {u"cSize"_s, sizes.at(i)},
                                    {u"fNum"_s, i + 1}});
        }
        // One row on each tab of rows.
        for (const TabEdit &edit : TabEdits)
            insertRow(QString::fromLatin1(edit.table),
                      {{u"MID"_s, u"{ROW-"_s + QLatin1String(edit.name) + u"}"_s},
                       {u"LID"_s, u"{T}"_s},
                       {QString::fromLatin1(edit.column), u"stored"_s}});
    }

    // User u2 opens the sheet in a process of their own, changes it and saves.
    void secondUserSaves(const QString &what)
    {
        QProcessEnvironment values;
        values.insert(QLatin1String(SaveVariable), what);
        // The child gets the connections of this test's own two databases, so both users work on
        // the same rows whichever backend is being tested.
        values.insert(QLatin1String(MainVariable), database().connectionString(u"Brisk"_s).toString());
        values.insert(QLatin1String(PicturesVariable),
                      database().connectionString(u"JQERPPICTUR"_s).toString());
        // The name must match the test at the end of this source. Its DISABLED_ prefix keeps it
        // out of ordinary runs, where no orders would be waiting for it.
        const qelvo::dbtest::SecondProcessRun run =
            RunSecondProcess(u"SecondUser.DISABLED_OpensChangesAndSaves"_s, values);
        // The child's checks fail in the child, so its output is attached here to show which one
        // it was. ASSERT leaves only this helper, which is why callers look at HasFatalFailure
        // afterwards.
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    }

    // This user edits a value of the chart; then the other user saves theirs.
    void editChartWhileTheOtherSaves(TSizeFrm &editor, int size, const QString &value, int line,
                                     const QString &what)
    {
        // The order is the point: the editor has loaded the chart and holds an unsaved change
        // before the other process saves, so its own save starts from an outdated version. Callers
        // check for a fatal failure themselves.
        chartCommand(editor, u"ToolButton25"_s);
        setChartValue(editor, size, value, line);
        secondUserSaves(what);
    }
    QString stored(const QString &column)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement's text.
        // NULL comes back as an empty string, which the header test uses to see that nothing was
        // written.
        return value(u"SELECT %1 FROM JqTemplete WHERE MID = '{T}'"_s.arg(column)).toString();
    }
    int storedQuantity(const QString &size)
    {
        return value(u"SELECT fNum FROM JqSize WHERE LID = '{T}' AND cSize = ?"_s, {size}).toInt();
    }
    QString storedRow(const TabEdit &edit)
    {
        // Finds the row by its sheet alone, so it suits the setup with a single row per tab. After
        // twoRows the overload taking a row name has to be used.
        return value(u"SELECT %1 FROM %2 WHERE LID = '{T}'"_s.arg(QLatin1String(edit.column),
                                                                  QLatin1String(edit.table)))
            .toString();
    }
    // The tab's rows {ROW-name} "stored" and {ROW2-name} "stored2" alone. The sewing notes
    // list the sheet's work-up drawing's with the sheet's own: {ROW-notes} is the drawing's.
    void twoRows(const TabEdit &edit)
    {
        const QString table = QString::fromLatin1(edit.table);
        const bool drawingsNote = edit.tab == TSizeFrm::SewingProcess;
        // Rows left by an earlier case go first, under the sheet's key and the drawing's, so the
        // helper can be called again for each case without colliding keys.
        connection().execute(u"DELETE FROM %1 WHERE LID IN ('{T}', '{WORKUP}')"_s.arg(table));
        // The delete above does not touch TBX_File, so the drawing is still there on a second call
        // and is inserted only when missing.
        if (drawingsNote && count(u"TBX_File"_s, u"MID = '{WORKUP}'"_s) == 0)
            insertRow(u"TBX_File"_s, {{u"MID"_s, u"{WORKUP}"_s},
                                      {u"LID"_s, u"{T}"_s},
                                      {u"cFileType"_s, u"WorkUp"_s},
                                      {u"cType"_s, u"Draw"_s}});
        for (const QString &row : {u"ROW"_s, u"ROW2"_s}) {
            // For the notes, ROW belongs to the drawing and ROW2 to the sheet, so a conflict on
            // ROW is also tried on a row that reaches the tab by way of the drawing. On the other
            // tabs both belong to the sheet.
            QVariantMap values{
                {u"MID"_s, rowKey(edit, row)},
                {u"LID"_s, drawingsNote && row == u"ROW"_s ? u"{WORKUP}"_s : u"{T}"_s},
                {QString::fromLatin1(edit.column), row == u"ROW"_s ? u"stored"_s : u"stored2"_s}};
            if (drawingsNote)
                values.insert(u"cType"_s, u"WorkUp"_s);
            insertRow(table, values);
        }
    }
    static QString rowKey(const TabEdit &edit, const QString &row)
    {
        // Gives {ROW2-materials} for the row ROW2 of the materials tab. For ROW it is the form
        // SetUp stores, and having no colon it can be the last part of an order such as
        // "row:materials:{ROW2-materials}".
        return u"{"_s + row + u"-"_s + QLatin1String(edit.name) + u"}"_s;
    }
    // An empty column means the one the tab's edit changes. A row that has been deleted reads as
    // an empty text, and the cases in which the other user deletes compare with exactly that.
    QVariant storedRow(const TabEdit &edit, const QString &row, const QString &column = {})
    {
        return value(
            u"SELECT %1 FROM %2 WHERE MID = ?"_s.arg(
                column.isEmpty() ? QString::fromLatin1(edit.column) : column, QLatin1String(edit.table)),
            {rowKey(edit, row)});
    }
    // Returned as text; the tests compare it as a number, so the way a backend writes out decimals
    // does not matter.
    QString storedChart(const QString &size, const QString &position = u"胸围"_s)
    {
        return value(u"SELECT fNum FROM JqMeasure WHERE LID = '{T}' AND cSize = ? AND cPositionCN = ?"_s,
                     {size, position})
            .toString();
    }
};

// The two users change different fields, cStyleCName here and cCustMan there, and the save is
// still refused: the header is guarded as a whole, not field by field.
TEST_P(TwoUsersSaveTest, TheHeaderSavedByAnotherUserIsRefusedThenSavedAfterTheReload)
{
    auto editor = openEditor(u"{T}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    type(box(*editor, u"cStyleCName"_s), u"Shirt A"_s);
    secondUserSaves(u"header"_s);
    ASSERT_FALSE(HasFatalFailure());

    // Kept: nothing written, the typed value stays in the header being edited.
    answers = {false};
    // The question is answered with no. The checks that follow cover three places: the database
    // keeps only the other user's change, the box keeps the typed text, and the enabled save shows
    // that editing goes on.
    editor->command(u"tbSave"_s)->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"[u2]"_s)) << questions.last().toStdString();
    EXPECT_TRUE(toastTexts().isEmpty()) << "no success told";
    EXPECT_EQ(stored(u"cStyleCName"_s), QString());
    EXPECT_EQ(stored(u"cCustMan"_s), u"跟单B"_s);
    EXPECT_EQ(box(*editor, u"cStyleCName"_s)->text(), u"Shirt A"_s);
    EXPECT_TRUE(editor->command(u"tbSave"_s)->isEnabled());

    // Reloaded: the other user's change shows; typed again, the save writes both.
    answers = {true};
    // Saving again asks again, because declining the reload left the editor on its old version.
    // Only the yes given this time brings in the other user's header.
    editor->command(u"tbSave"_s)->trigger();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(box(*editor, u"cCustMan"_s)->text(), u"跟单B"_s);
    // The reload ends editing and drops the typed name, so the edit command and the typing are
    // repeated before the last save.
    EXPECT_FALSE(editor->command(u"tbSave"_s)->isEnabled());
    editor->command(u"tbEdit"_s)->trigger();
    type(box(*editor, u"cStyleCName"_s), u"Shirt A"_s);
    editor->command(u"tbSave"_s)->trigger();
    // Still two questions: the reloaded header carries the version now stored, so this save goes
    // through unasked.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(stored(u"cStyleCName"_s), u"Shirt A"_s);
    EXPECT_EQ(stored(u"cCustMan"_s), u"跟单B"_s);
}

// Both users change the same line at different sizes, S there and M here. That is enough for a
// refusal, whereas changes on different lines are merged in a later test.
TEST_P(TwoUsersSaveTest, TheSizeChartSavedByAnotherUserIsRefusedThenSavedAfterTheReload)
{
    auto editor = openEditor(u"{T}"_s, TSizeFrm::SizeChart);
    // Set before editing starts, so that the hook gives a fixed reply when the chart asks.
    editor->sizeChart().askChartSide = [] { return std::optional<bool>(true); };
    // The child's plain "chart" order writes 49 for S on the first line, while this user types 53
    // for M on the same line.
    editChartWhileTheOtherSaves(*editor, 2, u"53"_s, 0, u"chart"_s);
    ASSERT_FALSE(HasFatalFailure());

    answers = {true};
    chartCommand(*editor, u"ToolButton27"_s);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"尺寸表已被[u1]于["_s)) << questions.last().toStdString();
    // S holds the other user's 49 and M still its first 52, so the refused save wrote no part of
    // the line.
    EXPECT_EQ(storedChart(u"S"_s).toDouble(), 49);
    EXPECT_EQ(storedChart(u"M"_s).toDouble(), 52);
    EXPECT_EQ(chartValue(*editor, 1).toDouble(), 49) << "reloaded";

    chartCommand(*editor, u"ToolButton25"_s);
    setChartValue(*editor, 2, u"53"_s);
    chartCommand(*editor, u"ToolButton27"_s);
    EXPECT_EQ(questions.size(), 1) << questions.join(u" | "_s).toStdString();
    EXPECT_EQ(storedChart(u"S"_s).toDouble(), 49);
    EXPECT_EQ(storedChart(u"M"_s).toDouble(), 53);
}

// Answering no must lose nothing on either side: S is stored as the other user's 9, M keeps its
// stored 2, and the typed 7 stays in the editor with save still enabled.
TEST_P(TwoUsersSaveTest, TheColoursSavedAtAnotherWorkstationAreRefusedAndTheEditKept)
{
    auto editor = openEditor(u"{T}"_s, TSizeFrm::ColoursAndSizes);
    colourCommand(*editor, u"tbSizeColor_Edit"_s);
    setQuantity(*editor, 2, 7);
    secondUserSaves(u"colours"_s);
    ASSERT_FALSE(HasFatalFailure());

    answers = {false};
    colourCommand(*editor, u"tbSizeColor_Save"_s);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"颜色尺码已被[u1]于["_s)) << questions.last().toStdString();
    EXPECT_EQ(storedQuantity(u"S"_s), 9);
    EXPECT_EQ(storedQuantity(u"M"_s), 2);
    EXPECT_EQ(editor->colourSizes().lines().lines.value(0).quantity(2), 7) << "the edit is kept";
    EXPECT_TRUE(editor->colourSizes().command(u"tbSizeColor_Save"_s)->isEnabled());
}

TEST_P(TwoUsersSaveTest, ASizeChartChangedOnOtherLinesIsMergedWithTheOtherUsersSave)
{
    const QStringList sizes{u"S"_s, u"M"_s, u"L"_s};
    // A second line, 40, 42 and 44 under iSerialNo 2, gives each user a line of their own to
    // change.
    for (int i = 0; i < sizes.size(); ++i)
        insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{T}"_s},
                                   {u"iSerialNo"_s, 2},
                                   {u"cPositionCN"_s, u"腰围"_s},
                                   {u"cSize"_s, sizes.at(i)},
                                   {u"fNum"_s, QString::number(40 + 2 * i)}});
    auto editor = openEditor(u"{T}"_s, TSizeFrm::SizeChart);
    editor->sizeChart().askChartSide = [] { return std::optional<bool>(true); };
    editChartWhileTheOtherSaves(*editor, 2, u"43"_s, 1, u"chart"_s); // theirs: 胸围 S 49
    ASSERT_FALSE(HasFatalFailure());

    answers = {true};
    // A question is asked even when nothing collides, but it offers to merge. After the yes, the
    // single save stores this user's line beside the other's.
    chartCommand(*editor, u"ToolButton27"_s);
    ASSERT_EQ(questions.size(), 1) << questions.join(u" | "_s).toStdString();
    EXPECT_TRUE(questions.last().contains(u"[u1]"_s) && questions.last().contains(u"合并"_s))
        << questions.last().toStdString();
    EXPECT_EQ(storedChart(u"S"_s).toDouble(), 49) << "the other user's line";
    EXPECT_EQ(storedChart(u"M"_s, u"腰围"_s).toDouble(), 43) << "this user's line";
    EXPECT_EQ(storedChart(u"L"_s, u"腰围"_s).toDouble(), 44);
    EXPECT_EQ(chartValue(*editor, 1).toDouble(), 49) << "the merged chart shown";
    // Two lines of three sizes make six rows, so the merge neither doubled a line nor lost one.
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{T}'"_s), 6);

    // A line changed both ways is not merged: the reload question alone.
    editChartWhileTheOtherSaves(*editor, 1, u"47"_s, 0, u"chart:48"_s);
    ASSERT_FALSE(HasFatalFailure());
    answers = {false};
    chartCommand(*editor, u"ToolButton27"_s);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_FALSE(questions.last().contains(u"合并"_s)) << questions.last().toStdString();
}

TEST_P(TwoUsersSaveTest, EachTabsRowsSavedAtAnotherWorkstationAreRefusedThenSavedAfterTheReload)
{
    for (const TabEdit &edit : TabEdits) {
        SCOPED_TRACE(edit.name);
        auto editor = openEditor(u"{T}"_s, edit.tab);
        edit.edit(*editor, u"first"_s);
        // Without a key in the order, the second process edits the row that is current once its
        // editor opens. The tab has one row here, so both users change the same one.
        secondUserSaves(u"tab:"_s + QLatin1String(edit.name));
        ASSERT_FALSE(HasFatalFailure());

        // The list of questions grows across the tabs of the loop, so new ones are counted from
        // here.
        const qsizetype asked = questions.size();
        answers = {false};
        edit.save(*editor);
        ASSERT_EQ(questions.size(), asked + 1);
        EXPECT_TRUE(questions.last().contains(QString::fromUtf8(edit.record) + u"已被[u1]于["_s))
            << questions.last().toStdString();
        EXPECT_EQ(storedRow(edit), u"second"_s) << "nothing written over the other save";

        answers = {true};
        edit.save(*editor);
        ASSERT_EQ(questions.size(), asked + 2);
        // The text is entered again after the reload, so these steps fit a tab whether or not it
        // puts the typed text back.
        edit.edit(*editor, u"first"_s);
        edit.save(*editor);
        EXPECT_EQ(questions.size(), asked + 2) << questions.join(u" | "_s).toStdString();
        EXPECT_EQ(storedRow(edit), u"first"_s) << "saved after the reload";
    }
}

TEST_P(TwoUsersSaveTest, EachTabWritesRowsTheOtherUserLeftAloneAndRefusesARowBothChanged)
{
    // The cases pair what this user does to ROW with what the other does to ROW2 or ROW. Different
    // rows go through both ways; the same row is refused, also when the other user has deleted it.
    const struct
    {
        const char *theirs; // the row the other user saves
        bool deleting;      // this user deletes {ROW} rather than typing into it
        bool refused;
        bool theyDelete = false; // the other user deletes their row
    } cases[] = {
        {"ROW2", false, false}, {"ROW", false, true},       {"ROW2", true, false},
        {"ROW", true, true},    {"ROW", false, true, true}, // the typed row comes back whole
    };
    for (const TabEdit &edit : TabEdits) {
        if (!edit.rows)
            continue;
        for (const auto &c : cases) {
            // The tabs of simple rows share one delete: packing stands for them.
            if ((c.deleting || c.theyDelete) && edit.tab != TSizeFrm::Materials &&
                edit.tab != TSizeFrm::Packing && edit.tab != TSizeFrm::SewingProcess)
                continue;
            SCOPED_TRACE(std::string(edit.name) + (c.deleting ? " delete " : " edit ") + c.theirs);
            twoRows(edit);
            auto editor = openEditor(u"{T}"_s, edit.tab);
            ClientDataSet &rows = *edit.rows(*editor);
            // Editing and deleting act on the current row, so ROW has to be made current first,
            // whatever order the tab lists its rows in.
            ASSERT_TRUE(rows.locate({u"MID"_s}, {rowKey(edit, u"ROW"_s)}));
            if (!c.deleting)
                edit.edit(*editor, u"first"_s);
            // Builds an order such as "row:packing:{ROW2-packing}" or
            // "delete:packing:{ROW-packing}". It is sent after this user has typed, so the typed
            // row rests on the earlier stored one.
            secondUserSaves((c.theyDelete ? u"delete:"_s : u"row:"_s) + QLatin1String(edit.name) + u":"_s +
                            rowKey(edit, QString::fromLatin1(c.theirs)));
            ASSERT_FALSE(HasFatalFailure());

            // Deleting asks for confirmation by itself, which is counted in advance. A delete that
            // goes through thus ends with one question and a refused one with two, while a save
            // ends with none or one.
            const qsizetype asked = questions.size() + (c.deleting ? 1 : 0);
            answers = {true, true};
            if (c.deleting)
                edit.remove(*editor);
            else
                edit.save(*editor);
            const QString theirs = QString::fromLatin1(c.theirs);
            // Checked before the cases part, since neither a save that goes through nor a refused
            // one may touch the other user's row.
            EXPECT_EQ(storedRow(edit, theirs).toString(), c.theyDelete ? QString() : u"second"_s)
                << "the other user's row stays as they left it";
            if (!c.refused) {
                EXPECT_EQ(questions.size(), asked) << questions.join(u" | "_s).toStdString();
                if (c.deleting)
                    EXPECT_EQ(
                        count(QString::fromLatin1(edit.table), u"MID = '%1'"_s.arg(rowKey(edit, u"ROW"_s))),
                        0);
                else
                    EXPECT_EQ(storedRow(edit, u"ROW"_s).toString(), u"first"_s);
                // The dataset is not reopened by the test, so finding "second" in it means that
                // the save or delete itself brought in the other user's row.
                ASSERT_TRUE(rows.locate({u"MID"_s}, {rowKey(edit, theirs)}));
                EXPECT_EQ(rows.field(QString::fromLatin1(edit.column)).toText(), u"second"_s)
                    << "the other user's row shown";
                continue;
            }
            ASSERT_EQ(questions.size(), asked + 1);
            EXPECT_TRUE(questions.last().contains(QString::fromUtf8(edit.record) + u"已被[u1]于["_s) &&
                        questions.last().contains(u"同一行"_s))
                << questions.last().toStdString();
            EXPECT_EQ(questions.last().contains(u"保留"_s), !c.deleting) << "typed rows kept are told";
            if (c.deleting)
                continue;
            // Reloaded with the typed row put back over the stored one, still being edited.
            EXPECT_EQ(rows.field(u"MID"_s).toText(), rowKey(edit, u"ROW"_s));
            EXPECT_EQ(rows.field(QString::fromLatin1(edit.column)).toText(), u"first"_s);
            EXPECT_NE(rows.state(), ClientDataSet::State::Browse);
            // The second save must pass without a question. In the last case the stored row is
            // gone by now, so reading "first" afterwards also shows that the row was written anew.
            edit.save(*editor);
            EXPECT_EQ(questions.size(), asked + 1) << questions.join(u" | "_s).toStdString();
            EXPECT_EQ(storedRow(edit, u"ROW"_s).toString(), u"first"_s) << "saved after the reload";
        }
    }
}

// What this user's own save stored (dates, numbers as the database gives them back) is not
// taken for a change of the other user's.
TEST_P(TwoUsersSaveTest, ARowSavedAgainAfterTheOtherUserSavedAnotherRowIsNotRefused)
{
    for (const TabEdit &edit : TabEdits) {
        if (!edit.rows)
            continue;
        SCOPED_TRACE(edit.name);
        twoRows(edit);
        auto editor = openEditor(u"{T}"_s, edit.tab);
        ClientDataSet &rows = *edit.rows(*editor);
        ASSERT_TRUE(rows.locate({u"MID"_s}, {rowKey(edit, u"ROW"_s)}));
        edit.edit(*editor, u"first"_s);
        edit.save(*editor);
        // The other user saves ROW2 between two saves of ROW. ROW itself has been changed by this
        // user alone, so the second save has no conflict to report.
        secondUserSaves(u"row:"_s + QLatin1String(edit.name) + u":"_s + rowKey(edit, u"ROW2"_s));
        ASSERT_FALSE(HasFatalFailure());

        const qsizetype asked = questions.size();
        // Located again, because the first save may have left another row current and the edit
        // would then go there.
        ASSERT_TRUE(rows.locate({u"MID"_s}, {rowKey(edit, u"ROW"_s)}));
        edit.edit(*editor, u"third"_s);
        edit.save(*editor);
        EXPECT_EQ(questions.size(), asked) << questions.join(u" | "_s).toStdString();
        EXPECT_EQ(storedRow(edit, u"ROW"_s).toString(), u"third"_s);
        EXPECT_EQ(storedRow(edit, u"ROW2"_s).toString(), u"second"_s);
    }
}

TEST_P(TwoUsersSaveTest, TheMaterialsGridTypedIntoAndSavedByItsButtonTakesInTheOtherUsersLine)
{
    const TabEdit &edit = *tabEdit(u"materials"_s);
    twoRows(edit);
    auto editor = openEditor(u"{T}"_s, TSizeFrm::Materials);
    MaterialsTab &tab = editor->materials();
    // Clicks the button on the toolbar instead of triggering its action, so the save starts from
    // the mouse as it does for a user with a cell open.
    const auto click = [&tab](const QString &command) {
        QTest::mouseClick(tab.ToolBar4()->widgetForAction(tab.command(command)), Qt::LeftButton);
        QApplication::processEvents();
    };
    click(u"Material_Edit"_s);
    ClientDataSet &lines = tab.Qry_Cloth();
    int line = 0;
    // The line is searched for by key, as the grid's order is not assumed. The number found serves
    // as the grid's row, and the field's index as its column.
    while (line < lines.recordCount() &&
           lines.value(line, lines.fieldIndex(u"MID"_s)).toString() != rowKey(edit, u"ROW"_s))
        ++line;
    QTableView *grid = tab.cxGrid10();
    const QModelIndex remark = grid->model()->index(line, lines.fieldIndex(u"cDesc"_s));
    // A cell outside the visible part has no place to click, so it is scrolled into view before
    // its rectangle is taken.
    grid->scrollTo(remark);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(remark).center());
    QApplication::processEvents();
    // The click may already have opened the cell's editor. F2, Qt's key for editing a cell, is
    // sent only when it has not.
    if (!grid->findChild<QLineEdit *>())
        QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit *typing = grid->findChild<QLineEdit *>();
    ASSERT_NE(typing, nullptr) << "the cell takes typing";
    type(typing, u"first"_s);
    // The other user changes cColor of ROW2 while cDesc of ROW is being typed here, so the save
    // has two rows to bring together and nothing to ask.
    secondUserSaves(u"row:materials:"_s + rowKey(edit, u"ROW2"_s));
    ASSERT_FALSE(HasFatalFailure());

    click(u"Material_Save"_s);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(u" | "_s).toStdString();
    EXPECT_EQ(storedRow(edit, u"ROW"_s, u"cDesc"_s).toString(), u"first"_s);
    EXPECT_EQ(storedRow(edit, u"ROW2"_s).toString(), u"second"_s);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.value(53)))
        << toastTexts().join(u" | "_s).toStdString();
    EXPECT_FALSE(tab.editingLines());
    ASSERT_TRUE(lines.locate({u"MID"_s}, {rowKey(edit, u"ROW2"_s)}));
    EXPECT_EQ(grid->model()->index(lines.recNo(), lines.fieldIndex(u"cColor"_s)).data().toString(),
              u"second"_s)
        << "the grid shows the other user's line";
}

QELVO_BACKEND_TESTS(TwoUsersSaveTest);

// The second user's process: u2 opens {T} and changes the header's customer follower, or u1
// at another workstation changes the chart's (to 49 or the value after "chart:") or the
// colour's first size or a tab's first row or the row of a key; then saves (or deletes the row).
TEST(SecondUser, DISABLED_OpensChangesAndSaves)
{
    const QString what = SecondProcessValue(SaveVariable);
    ASSERT_FALSE(what.isEmpty()) << "run by TwoUsersSaveTest";
    SheetSession session;
    // The chart and the colours are their maker's only: there the other one is u1 at another
    // workstation.
    const QString failure =
        session.open(SecondProcessValue(MainVariable), SecondProcessValue(PicturesVariable),
                     what == u"header"_s ? u"u2"_s : u"u1"_s);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    {
        // The editor works on the session's services, so it lives in an inner block and is gone
        // before the session is.
        TSizeFrm editor(session.services());
        editor.SheetMID = u"{T}"_s;
        // The second part of the order names the tab: "row:fusing:{ROW-fusing}" gives "fusing".
        // "header", "colours" and "chart" have no second part and give null.
        const TabEdit *tab = tabEdit(what.section(u':', 1, 1));
        editor.StartTab = tab                           ? tab->tab
                          : what.startsWith(u"chart"_s) ? TSizeFrm::SizeChart
                                                        : TSizeFrm::ColoursAndSizes;
        editor.show();
        QApplication::processEvents();
        if (tab) {
            // "row:<tab>:<key>" or "delete:<tab>:<key>": the row of that key.
            if (what.section(u':', 2).size()) {
                // Reached only for orders with a third part. The parent sends a key only for tabs
                // that have rows, so the pointer is not null here.
                EXPECT_TRUE(tab->rows(editor)->locate({u"MID"_s}, {what.section(u':', 2)}));
            }
            if (what.startsWith(u"delete:"_s)) {
                tab->remove(editor);
            } else {
                tab->edit(editor, u"second"_s);
                tab->save(editor);
            }
        } else if (what == u"colours"_s) {
            colourCommand(editor, u"tbSizeColor_Edit"_s);
            setQuantity(editor, 1, 9);
            colourCommand(editor, u"tbSizeColor_Save"_s);
        } else if (what.startsWith(u"chart"_s)) {
            editor.sizeChart().askChartSide = [] { return std::optional<bool>(true); };
            chartCommand(editor, u"ToolButton25"_s);
            // "chart:48" writes 48 and plain "chart" writes 49, in both cases for S on the first
            // line.
            setChartValue(editor, 1, what.contains(u':') ? what.section(u':', 1) : u"49"_s);
            chartCommand(editor, u"ToolButton27"_s);
        } else {
            editor.command(u"tbEdit"_s)->trigger();
            QLineEdit *follower = editor.LayoutControl_Helper()->box(u"cCustMan"_s);
            // With everything selected, the inserted text replaces what the box held instead of
            // adding to it.
            follower->selectAll();
            follower->insert(u"跟单B"_s);
            editor.command(u"tbSave"_s)->trigger();
        }
        // Nobody competes with this process while it saves, so a message shown here means that the
        // save went wrong. It is reported as a failure, which the parent then sees in the exit
        // code.
        for (const auto &shown : session.boxes.boxes)
            ADD_FAILURE() << shown.second.toStdString();
    }
}

} // namespace
