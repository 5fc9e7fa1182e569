/*
 * Runs the template-sheet import from workbook to database: a workbook is written through a
 * script, the rule dialog is shown on it, its import button pressed, and the outcome read back
 * from the tables and the message boxes. SetUp stores one rule marked as saved last, and the
 * dialog loads that rule when it shows, so most of a test is its choice of blocks. writeBook lays
 * BlockCells out 20 rows apart in `file`, and importBook opens whatever `file` names at that
 * moment. Tables and recorded boxes outlast an import, so loops over cases clear what they count.
 */
#include "ColourSizeModel.h"
#include "ColourSizeTab.h"
#include "EditingTableView.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"
#include "TTempleteInput.h"
#include "TempleteInputRules.h"
#include "WorkbookScript.h"

#include "platform/OfficeConverter.h"
#include "platform/Spreadsheet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// One sheet block of the customer's layout, 20 rows high: the main data in A1:D3, colours and
// sizes in A5:D7, the size chart in A9:D10, the fabric in A12:B12, the process text in B13,
// the packing text in B14 and the style picture in E15:H20.
struct BlockCells
{
    // The defaults make a block that imports without a message, so a test names just the cells it
    // wants to differ.
    QString number = u"A01"_s;
    QString style = u"S-1"_s;
    QStringList sizes{u"S"_s, u"M"_s, u"L"_s};
    // Quantities belong to the size at the same index: red M is 2 and blue M is 5. Red and blue
    // together add up to 21, the total the first test expects on the sheet.
    QVariantList red{1, 2, 3};
    QVariantList blue{4, 5, 6};
    QVariantList chart{68, 70.5, 72};
    // Side of a square in pixels. As a 24-bit bitmap 40 makes 54 + 40 × 120 = 4,854 bytes, far
    // below the 200 KB set in SetUp, while 320 makes 307,254 and is refused.
    int pictureSide = 40; // 0: no picture
};

// `count` blocks numbered A01 … with style pictures of `side` pixels.
QList<BlockCells> BlocksWithPictures(int count, int side)
{
    // Numbers are padded to two digits, A01 to A10 for a count of ten. They have to differ from
    // block to block, since a number already stored is skipped instead of imported.
    QList<BlockCells> blocks;
    for (int n = 1; n <= count; ++n)
        blocks << BlockCells{.number = u"A%1"_s.arg(n, 2, 10, QLatin1Char('0')),
                             .style = u"S-%1"_s.arg(n),
                             .pictureSide = side};
    return blocks;
}

// gtest builds a new fixture for each test and parameter, so the folder, `file` and the stored
// rule start afresh and a test may point `file` at another workbook.
class TemplateSheetImportTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A skip or a fatal failure in the base's SetUp returns from that function alone, so the
        // outcome has to be looked at here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        file = QDir(dir.path()).filePath(u"sheets.xlsx"_s);
        // The picture limit: the cSize of 200 comes back in the summary as 200 KB. The same row's
        // bCheck, set at the end of one test, has pictures shrunk instead of refused.
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{PIC}"_s}, {u"iType"_s, 5}, {u"cSize"_s, 200}});
        TempleteInputRule rule;
        rule.modelName = u"客户A"_s;
        rule.sheetName = u"板单"_s;
        // The step from one block to the next; it has to agree with the 20 in writeBook, or the
        // second block would be read at the wrong rows. Rows are text counted from 1 and columns
        // numbers counted from 0, so the main block of rows 1 to 3 and columns 0 to 3 is A1:D3.
        rule.allRows = u"20"_s;
        // Main, size chart, fabric, process, colours (to AZ), packing, style picture.
        rule.blocks = {TempleteBlock{u"1"_s, u"3"_s, 0, 3},
                       {u"9"_s, u"10"_s, 0, 3},
                       {u"12"_s, u"12"_s, 0, 1},
                       {u"11"_s, u"14"_s, 1, 3},
                       {u"5"_s, u"7"_s, 0, 51},
                       {u"14"_s, u"14"_s, 0, 1},
                       {u"15"_s, u"20"_s, 4, 7}};
        // The caption stands here without its colon; the workbook ends captions in a full-width or
        // a plain one, and both have to match. The English name has no caption, so no cell is
        // assigned to it.
        rule.fields = {{0, u"板单号"_s, u"cTempleteNo"_s, u"板单号"_s},
                       {1, u"款号"_s, u"cCompStyleNo"_s, u"公司款号"_s},
                       {2, u"款式名称"_s, u"cStyleCName"_s, u"款式名称"_s},
                       {3, QString(), u"cStyleEName"_s, u"英文名称"_s}};
        // The last argument marks the rule as the one saved last. importBook chooses no rule
        // itself and relies on the dialog loading the marked one.
        ASSERT_TRUE(TempleteInputRules::SaveRule(connection(), rule, true));
    }

    // The workbook: a worksheet "板单" of the blocks one below the other, 40 rows used.
    void writeBook(const QList<BlockCells> &blocks)
    {
        QJsonArray cells;
        QJsonArray pictures;
        // Rows and columns both count from 1 here, unlike the rule's columns. fromVariant keeps
        // text as text and numbers as numbers, which lets a test put a string where a quantity
        // belongs.
        const auto put = [&cells](int row, int column, const QVariant &value) {
            cells.append(QJsonArray{row, column, QJsonValue::fromVariant(value)});
        };
        for (int block = 0; block < blocks.size(); ++block) {
            const BlockCells &b = blocks.at(block);
            // The second block has o = 20, so its number stands in B21 and its packing text in
            // B34.
            const int o = block * 20;
            put(o + 1, 1, u"板单号："_s);
            put(o + 1, 2, b.number);
            put(o + 1, 3, u"款号:"_s);
            put(o + 1, 4, b.style);
            put(o + 2, 1, u"款式名称："_s);
            put(o + 2, 2, u"衬衫"_s);
            put(o + 5, 1, u"颜色"_s);
            put(o + 9, 1, u"部位"_s);
            // The sizes head both the colour table in row 5 and the size chart in row 9. Past the
            // end of a shorter list value(n) gives an invalid variant, which is written as null,
            // so a block may have more sizes than quantities.
            for (int n = 0; n < b.sizes.size(); ++n) {
                put(o + 5, 2 + n, b.sizes.at(n));
                put(o + 9, 2 + n, b.sizes.at(n));
                put(o + 6, 2 + n, b.red.value(n));
                put(o + 7, 2 + n, b.blue.value(n));
                put(o + 10, 2 + n, b.chart.value(n));
            }
            put(o + 6, 1, u"红"_s);
            put(o + 7, 1, u"蓝"_s);
            put(o + 10, 1, u"衣长"_s);
            put(o + 12, 1, u"面料："_s);
            put(o + 12, 2, u"全棉"_s);
            // The process lines stand in column C, above and below the fabric's row 12. The rule's
            // process block, B11:D14, also covers the texts in B12 and B14, and the first test
            // expects neither of them among the process lines.
            put(o + 11, 3, u"锁边"_s);
            put(o + 13, 3, u"平车"_s);
            put(o + 14, 2, u"折叠"_s);
            // Row 16 and column F lie inside the rule's picture range E15:H20. An entry is row,
            // column, side and colour.
            if (b.pictureSide > 0)
                pictures.append(QJsonArray{o + 16, 6, b.pictureSide, QJsonArray{255, 0, 0}});
        }
        // Two blocks fill 40 rows.
        if (blocks.size() == 2)
            put(40, 1, u"end"_s);
        const QJsonArray sheets{
            QJsonObject{{u"name"_s, u"板单"_s}, {u"cells"_s, cells}, {u"pictures"_s, pictures}}};
        // A failure here ends writeBook alone; the test body goes on and fails again at the
        // import. Tests call this several times for one path, each book taking the place of the
        // one before.
        ASSERT_TRUE(RunWorkbookScript(
            {u"book"_s, file, QString::fromUtf8(QJsonDocument(sheets).toJson(QJsonDocument::Compact))}));
    }

    // The rule dialog on the workbook, shown with the rule saved last, changed by the caller;
    // "开始导入".
    bool importBook(const std::function<void(TTempleteInput &)> &change = {})
    {
        // Declared before the dialog and so destroyed after it. The check below is an EXPECT
        // because ASSERT returns without a value, which a function returning bool cannot do.
        Spreadsheet book;
        EXPECT_TRUE(book.open(file));
        // With an empty field list the assignment of captions to columns has to come from the
        // stored rule.
        TTempleteInput rules(services(), book, {});
        rules.show();
        QApplication::processEvents();
        // Showing loads the stored rule, so a change made before it could be overwritten by the
        // rule's own settings.
        if (change)
            change(rules);
        PressButton(&rules, u"cxButton2"_s);
        // Tells whether the run came to its end, not whether anything was stored: skipped blocks
        // still give true, a part that fails gives false.
        return rules.ImportOK;
    }

    QVariant sheetValue(const QString &number, const QString &column)
    {
        // The column goes into the text because SQL binds values, not names; the number is bound.
        return value(u"SELECT %1 FROM JqTemplete WHERE cTempleteNo = ?"_s.arg(column), {number});
    }
    // The sheet's MID is what its rows in the other tables hold as LID, so it is looked up before
    // they are counted.
    QString sheetKey(const QString &number) { return sheetValue(number, u"MID"_s).toString(); }

    QTemporaryDir dir;
    QString file;
};

// The first block has every part and is checked table by table. The second has no picture, which
// shows what is stored in that case and which sheet the editor ends on.
TEST_P(TemplateSheetImportTest, TheEditorsRuleDialogImportsEverySheetBlockAndShowsTheLast)
{
    writeBook({BlockCells(), BlockCells{.number = u"A02"_s, .style = u"S-2"_s, .pictureSide = 0}});
    std::unique_ptr<TSizeFrm> editor = openEditor();
    QMenu *menu = importMenu(*editor);
    ASSERT_TRUE(menu);
    // Both answers are prepared before the trigger, since the dialogs open and close while it
    // runs: first the file choice, then the rules.
    chooseFileInNextDialog(file);
    AnswerNextDialog([](QWidget *rules) { PressButton(rules, u"cxButton2"_s); }, "TTempleteInput");
    menu->actions().value(0)->trigger();

    // Two blocks in 40 used rows; a third is not tried.
    EXPECT_EQ(count(u"JqTemplete"_s), 2);
    const QString first = sheetKey(u"A01"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cCompStyleNo"_s).toString(), u"S-1"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cStyleCName"_s).toString(), u"衬衫"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cSize"_s).toString(), u"S|M|L"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"fNum"_s).toDouble(), 21);
    EXPECT_EQ(sheetValue(u"A01"_s, u"ModelName"_s).toString(), u"客户A"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cMaker"_s).toString(), u"u1"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cBranchCode"_s).toString(), u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s);
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = ?"_s, {first}), 3);
    // One row for each colour and size, 2 × 3, each with a finish date although the workbook holds
    // no date.
    EXPECT_EQ(count(u"JqSize"_s, u"LID = ? AND tFinishDate IS NOT NULL"_s, {first}), 6);
    EXPECT_EQ(value(u"SELECT fNum FROM JqSize WHERE LID = ? AND cColor = ? AND cSize = ?"_s,
                    {first, u"蓝"_s, u"M"_s})
                  .toDouble(),
              5);
    // A half size keeps its half.
    EXPECT_EQ(value(u"SELECT fNum FROM JqMeasure WHERE LID = ? AND cPositionCN = ? AND cSize = ?"_s,
                    {first, u"衣长"_s, u"M"_s})
                  .toString(),
              u"70.5"_s);
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = ?"_s, {first}), 3);
    EXPECT_EQ(value(u"SELECT cMaterialName FROM JqNeedMaterial WHERE LID = ?"_s, {first}).toString(),
              u"全棉"_s);
    // Every line of the process requirement, in its order.
    QStringList process;
    const auto lines = connection().select(
        u"SELECT cContent FROM WorkUpGuide WHERE LID = ? ORDER BY iSerialNo"_s, QVariantList{first});
    // If the select gives no result the list stays empty and the comparison below reports it,
    // instead of a crash here.
    while (lines && lines->next())
        process << lines->value(0).toString();
    EXPECT_EQ(process, (QStringList{u"锁边"_s, u"平车"_s}));
    EXPECT_EQ(value(u"SELECT cReamk FROM JqPackImage WHERE LID = ?"_s, {first}).toString(), u"折叠"_s);
    // The style picture as its bitmap; no process picture.
    EXPECT_TRUE(value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"_s, {first})
                    .toByteArray()
                    .startsWith("BM"));
    const QString second = sheetKey(u"A02"_s);
    // Without a style picture no picture row is written, while the WorkUp drawing row exists all
    // the same with its image null.
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ?"_s, {second}), 0);
    EXPECT_EQ(count(u"TBX_File"_s,
                    u"LID = ? AND cType = 'Draw' AND cFileType = 'WorkUp' AND iImage IS NULL"_s, {second}),
              1);
    // The editor shows the last sheet, its sizes as columns.
    EXPECT_EQ(editor->SheetMID, second);
    const auto *model = editor->colourSizes().model();
    // S, M and L take the columns FirstSize to FirstSize + 2; the one after them has no size and
    // is hidden.
    EXPECT_EQ(model->headerData(ColourSizeModel::FirstSize + 2, Qt::Horizontal).toString(), u"L"_s);
    EXPECT_TRUE(editor->colourSizes().cxGrid5()->isColumnHidden(ColourSizeModel::FirstSize + 3));
}

TEST_P(TemplateSheetImportTest, AStylePictureInAnXlsReachesTheImportedSheet)
{
    // The workbook as LibreOffice saves it as .xls; the import reads it through LibreOffice too.
    writeBook({BlockCells()});
    // LibreOffice's first run in a new profile takes over a minute on a loaded machine.
    XlsReaders readers = XlsReaders::standard();
    readers.limits.seconds = 600;
    OfficeConverter office(readers);
    QString error;
    const QString converted = office.convert(file, u"xls:MS Excel 97"_s, u"xls"_s, &error);
    ASSERT_FALSE(converted.isEmpty()) << error.toStdString();
    // importBook opens what `file` names, so this assignment is what turns the import to the .xls.
    // QFile::copy does not replace an existing file, so the name has to be new in the folder.
    file = dir.filePath(u"板单.xls"_s);
    ASSERT_TRUE(QFile::copy(converted, file));
    EXPECT_TRUE(importBook());
    const QString sheet = sheetKey(u"A01"_s);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(sheetValue(u"A01"_s, u"cCompStyleNo"_s).toString(), u"S-1"_s);
    EXPECT_TRUE(value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"_s, {sheet})
                    .toByteArray()
                    .startsWith("BM"));
}

// Skipping is no failure: each case ends with true and a single summary box, and whatever was not
// skipped is stored.
TEST_P(TemplateSheetImportTest, SkippedBlocksAreCountedIntoTheSummary)
{
    // In the last case seven pictures make 7 × 2048 × 2048 = 29,360,128 pixels and an eighth would
    // make 33,554,432, past 32 million. Those seven are each over 200 KB as bitmaps too, so the
    // summary joins both messages.
    const struct
    {
        const char *name;
        QList<BlockCells> blocks;
        QStringList stored; // numbers stored before
        QString summary;
        // Rows in JqTemplete after the import, earlier ones included: two for the stored numbers,
        // though both blocks are skipped. A refused picture costs the sheet its picture and not
        // its row.
        int sheets;
    } cases[] = {
        {"an empty sheet number",
         {BlockCells(), BlockCells{.number = QString()}},
         {},
         u"  有1条板单号为空，已跳过导入"_s,
         1},
        {"an empty style number",
         {BlockCells{.style = QString()}},
         {},
         u"  有1条款号为空！，已跳过导入"_s,
         0},
        {"stored numbers",
         {BlockCells(), BlockCells{.number = u"A02"_s, .style = u"S-2"_s}},
         {u"A01"_s, u"A02"_s},
         u"编号为A01,A02,的板单号重复，已跳过导入"_s,
         2},
        {"a picture over the limit",
         {BlockCells{.pictureSide = 320}},
         {},
         u"上传图片大小限制：200 KB，已跳过导入"_s,
         1},
        // Ten pictures of 2048 x 2048 pixels: the sheet's total takes seven, the rest are
        // counted without being decoded.
        {"pictures past the sheet's total",
         BlocksWithPictures(10, 2048),
         {},
         u"上传图片大小限制：200 KB  有3张图片超出图片总量的上限（每个工作表 3200 万像素，每个工作簿 6400 万像素），已跳过导入"_s,
         10},
    };
    // The order of the cases matters: the last one leaves its ten-block workbook in `file` and its
    // sheets in the table, and the checks after the loop use both.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(u"DELETE FROM JqTemplete"_s);
        // Boxes pile up from one import to the next, and the comparison wants exactly one.
        boxes.boxes.clear();
        for (const QString &number : c.stored)
            addSheet(u"{S-"_s + number + u"}"_s, number, u"old"_s);
        writeBook(c.blocks);
        EXPECT_TRUE(importBook());
        EXPECT_EQ(boxTexts(), QStringList{c.summary});
        EXPECT_EQ(count(u"JqTemplete"_s), c.sheets);
    }
    // The refused picture leaves the sheet without one; with shrinking on it is a small JPEG.
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ?"_s, {sheetKey(u"A01"_s)}), 0);
    // Without this A01 would be skipped as a repeated number. No new book is written, so the
    // import reads the ten blocks again; the picture of A01 is among the seven within the sheet's
    // total.
    connection().execute(u"DELETE FROM JqTemplete"_s);
    connection().execute(u"UPDATE FilePathExt SET bCheck = 1 WHERE iType = 5"_s);
    EXPECT_TRUE(importBook());
    const QImage shrunk = QImage::fromData(
        value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"_s, {sheetKey(u"A01"_s)})
            .toByteArray(),
        "JPEG");
    EXPECT_FALSE(shrunk.isNull());
    EXPECT_LE(qMax(shrunk.width(), shrunk.height()), 128);
}

// An overwritten sheet keeps its key, maker, date and Spec drawing. Its WorkUp drawing is replaced
// by a new row: the count stays at one while {WORK} is gone.
TEST_P(TemplateSheetImportTest, OverwritingKeepsTheStoredSheetsMakerAndDrawings)
{
    const QDateTime made(QDate(2024, 3, 7), QTime(8, 30));
    // Maker and date differ from what a new import would store, which is u1 as maker, so a value
    // that was not kept shows up.
    addSheet(u"{OLD}"_s, u"A01"_s, u"S-1"_s, {{u"cMaker"_s, u"u9"_s}, {u"tMakeDate"_s, made}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{SPEC}"_s},
                              {u"LID"_s, u"{OLD}"_s},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"Spec"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{WORK}"_s},
                              {u"LID"_s, u"{OLD}"_s},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"WorkUp"_s}});
    // With this flag off, sheets may not share a style number. Overwriting {OLD}, which has S-1
    // itself, must still go through; the second half then meets the refusal.
    setSystemFlag(u"b2"_s, false);
    writeBook({BlockCells()});
    EXPECT_TRUE(importBook([](TTempleteInput &rules) { rules.OverwriteSheets = true; }));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(count(u"JqTemplete"_s), 1);
    EXPECT_EQ(sheetKey(u"A01"_s), u"{OLD}"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"cMaker"_s).toString(), u"u9"_s);
    EXPECT_EQ(sheetValue(u"A01"_s, u"tMakeDate"_s).toDateTime(), made);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{OLD}' AND cFileType = 'Spec'"_s), 1);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{OLD}' AND cFileType = 'WorkUp'"_s), 1);
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = '{WORK}'"_s), 0);

    // Without overwriting, a style number in use is refused when sheets may not share one.
    connection().execute(u"UPDATE JqTemplete SET cTempleteNo = 'A00'"_s);
    // With the stored sheet renamed to A00 the number A01 is free while S-1 is still in use, so
    // the style number alone stops the block. That counts as a skip, and the import still ends
    // with true.
    EXPECT_TRUE(importBook());
    EXPECT_TRUE(boxTexts().contains(u"保存失败，系统设置限制款号与板单为一一对应关"_s));
    EXPECT_EQ(count(u"JqTemplete"_s), 1);
}

// The editor has to load and change the sheet before the import replaces it under the same key;
// opened afterwards it would hold the new state and save without a question. JqMeasure has two
// version keys for one sheet, before and after.
TEST_P(TemplateSheetImportTest, AnEditorThatHadTheSheetOpenIsRefusedRatherThanWritingOverTheImport)
{
    addSheet(u"{OLD}"_s, u"A01"_s, u"S-1"_s);
    auto editor = openEditor(u"{OLD}"_s);
    editor->command(u"tbEdit"_s)->trigger();
    type(box(*editor, u"cStyleCName"_s), u"Typed"_s);
    writeBook({BlockCells()});
    EXPECT_TRUE(importBook([](TTempleteInput &rules) { rules.OverwriteSheets = true; }));
    ASSERT_EQ(sheetKey(u"A01"_s), u"{OLD}"_s);

    // Set before the trigger because the question comes up while the save runs. Answering no has
    // to leave the imported name in place of the typed one.
    answers = {false};
    editor->command(u"tbSave"_s)->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"板单信息已被[u1]于["_s)) << questions.last().toStdString();
    EXPECT_EQ(sheetValue(u"A01"_s, u"cStyleCName"_s).toString(), u"衬衫"_s) << "the import stays";
    // Every tab whose rows the import replaced refuses a save from before it likewise.
    for (const auto &[kind, key] : QList<std::pair<QString, QString>>{{u"JqSize"_s, u"{OLD}"_s},
                                                                      {u"JqMeasure"_s, u"{OLD}/before"_s},
                                                                      {u"JqMeasure"_s, u"{OLD}/after"_s},
                                                                      {u"WorkUpGuide"_s, u"{OLD}"_s},
                                                                      {u"JqNeedMaterial"_s, u"{OLD}"_s},
                                                                      {u"JqPackImage"_s, u"{OLD}"_s}})
        EXPECT_EQ(value(u"SELECT iVersion FROM QoRecordVersion WHERE cKind = ? AND cKey = ?"_s, {kind, key})
                      .toInt(),
                  1)
            << kind.toStdString() << " " << key.toStdString();
}

TEST_P(TemplateSheetImportTest, AFailingPartEndsTheImportAndKeepsEarlierSheets)
{
    // Fifty-one names run from B to AZ, which the colour block, A to AZ, just holds. Quantities
    // are given for the first three of them.
    QStringList many;
    for (int n = 1; n <= 51; ++n)
        many << u"Z"_s + QString::number(n);
    const struct
    {
        const char *name;
        // Placed below a good A01, so a case shows both that the import stops and that the sheet
        // before it stays.
        BlockCells second;
        QString error;
    } cases[] = {
        {"a quantity that is no whole number",
         BlockCells{.number = u"A02"_s, .style = u"S-2"_s, .red = {1, u"2.5"_s, 3}},
         u"颜色尺码导入错误！请检查数据类型是否一致或行列是否超出范围！"_s},
        {"51 sizes", BlockCells{.number = u"A02"_s, .style = u"S-2"_s, .sizes = many},
         u"颜色尺码导入错误！请检查数据类型是否一致或行列是否超出范围！"_s},
        {"a chart value that is no number",
         BlockCells{.number = u"A02"_s, .style = u"S-2"_s, .chart = {68, u"长"_s, 72}},
         u"尺寸导入错误！请检查数据类型及是否一致或行列是否超出范围！"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(u"DELETE FROM JqTemplete"_s);
        // Sizes are counted over the whole table below, so the three of an earlier case would be
        // added to the next.
        connection().execute(u"DELETE FROM JqStyleSize"_s);
        boxes.boxes.clear();
        writeBook({BlockCells(), c.second});
        EXPECT_FALSE(importBook());
        EXPECT_EQ(boxTexts(), QStringList{c.error});
        EXPECT_EQ(count(u"JqTemplete"_s), 1);
        // These are the sizes of A01. None of A02 remain, not even in the chart case, where its
        // colours and sizes are in order.
        EXPECT_EQ(count(u"JqStyleSize"_s), 3);
    }
    // A write that fails stores nothing of the block.
    connection().execute(u"DELETE FROM JqTemplete"_s);
    connection().execute(u"DELETE FROM JqStyleSize"_s);
    boxes.boxes.clear();
    // Comes after the loop, whose first blocks need this insert to work. The packing text is one
    // of several parts a block stores, so empty sheet and size tables show that the block is
    // undone as a whole.
    failInsertsInto(u"JqPackImage"_s);
    writeBook({BlockCells()});
    EXPECT_FALSE(importBook());
    EXPECT_EQ(boxTexts(), QStringList{u"包装要求导入错误！请检查数据类型及是否一致或行列是否超出范围！"_s});
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
    EXPECT_EQ(count(u"JqStyleSize"_s), 0);
}

TEST_P(TemplateSheetImportTest, ASheetHeightThatIsNoPositiveNumberIsRefused)
{
    writeBook({BlockCells()});
    // The height is the distance to the next block, so zero, nothing or a negative number gives no
    // way down the worksheet.
    for (const QString &height : {u"0"_s, QString(), u"-20"_s}) {
        boxes.boxes.clear();
        // The stored height of 20 is replaced after the dialog shows. The result is not looked at;
        // the single box and the empty table below tell the outcome.
        importBook([&height](TTempleteInput &rules) {
            rules.findChild<QLineEdit *>(u"AllRows"_s)->setText(height);
        });
        EXPECT_EQ(boxTexts(), QStringList{u"请先输入表格行数！"_s});
    }
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
}

// TEST_P bodies run only for the parameters a suite is instantiated with, so this line has to
// stay, after the fixture it names.
QELVO_BACKEND_TESTS(TemplateSheetImportTest);

} // namespace
