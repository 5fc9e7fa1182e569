// The band-report engine: the file format, the expressions, the layout and the PDF painting.
#include "ReportData.h"
#include "ReportExpressions.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "ReportPainter.h"
#include "SampleReports.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReportModel;

namespace {

// The returned reference is the band's own object, so a caller can go on to set stretch on it; the
// fixed width of 300 decides where long text wraps.
Object &memo(Band &band, const QString &name, const QString &text, double top = 0, double height = 20)
{
    Object &object = band.addObject(ObjectKind::Memo, name);
    object.text = text;
    object.top = top;
    object.height = height;
    object.width = 300;
    return object;
}

// The 100-row list of the paging check: page header 30, header 20, rows of 20, footer 30.
void buildList(Report &report, ReportTables &data)
{
    ReportTable &rows = data.add(u"rows"_s, {u"n"_s});
    for (int i = 1; i <= 100; ++i)
        rows.addRow({i});
    Page &page = report.addPage(u"Page1"_s);
    Band &pageHeader = page.addBand(BandKind::PageHeader, u"PageHeader1"_s);
    pageHeader.height = 30;
    memo(pageHeader, u"Heading"_s, u"Colour and size list"_s);
    // Neither this band nor MasterData1 is given a height; the count of 48 rows to a page rests on
    // both coming out 20 high.
    Band &header = page.addBand(BandKind::Header, u"Header1"_s);
    header.dataSet = u"rows"_s;
    memo(header, u"Caption"_s, u"Quantity column"_s);
    Band &data1 = page.addBand(BandKind::MasterData, u"MasterData1"_s);
    data1.dataSet = u"rows"_s;
    memo(data1, u"Number"_s, u"row [rows.\"n\"]"_s);
    Band &footer = page.addBand(BandKind::PageFooter, u"PageFooter1"_s);
    footer.height = 30;
    // Page 1 has to print 1/3 before page 3 is laid out, so this text also checks that the total
    // is filled in afterwards.
    memo(footer, u"PageNumber"_s, u"[Page#]/[TotalPages#]"_s);
}

int countOf(const PreparedPage &page, const QString &prefix)
{
    int count = 0;
    for (const PreparedItem &item : page.items)
        count += item.text.startsWith(prefix);
    return count;
}

// Works out the page breaks by hand. Of 1046.93 usable pixels, 30 go to the page header, 20 to the
// repeated column header and 30 to the footer, which leaves 966.93; at 20 a row that is 48 rows
// with 6.93 over. A hundred rows then split into 48, 48 and 4.
TEST(ReportEngineTest, AListOfAHundredRowsTakesThreePagesOfFortyEight)
{
    Report report;
    ReportTables data;
    buildList(report, data);
    // 277 mm at 96 pixels to the inch, an A4 sheet less 20 mm of margins: 277 / 25.4 * 96 =
    // 1046.93.
    EXPECT_NEAR(report.pages.front()->usableHeight(), 1046.93, 0.01);
    ReportLayout layout(report, data);
    const QList<PreparedPage> pages = layout.prepare();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(countOf(pages[0], u"row "_s), 48);
    EXPECT_EQ(countOf(pages[1], u"row "_s), 48);
    EXPECT_EQ(countOf(pages[2], u"row "_s), 4);
    for (const PreparedPage &page : pages)
        EXPECT_EQ(countOf(page, u"Quantity column"_s), 1);
    EXPECT_EQ(countOf(pages[2], u"3/3"_s), 1);
    EXPECT_TRUE(layout.warnings().isEmpty());
}

TEST(ReportEngineTest, ThePdfCarriesEveryPageWithItsNumberAndRepeatedHeader)
{
    Report report;
    ReportTables data;
    buildList(report, data);
    const QList<PreparedPage> pages = ReportLayout(report, data).prepare();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"list.pdf"_s);
    {
        // The braces end the writer's life before pdftotext opens the file, so the PDF is complete
        // on disk when it is read.
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        ASSERT_TRUE(ReportPainter::render(writer, pages));
    }
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    // A program that can't be started fails here as well, because waitForFinished then returns
    // false; 30000 is milliseconds.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(u"1/3"_s));
    EXPECT_TRUE(out.contains(u"3/3"_s));
    EXPECT_EQ(out.count(u"Quantity column"_s), 3);
    EXPECT_TRUE(out.contains(u"row 100"_s));
    // pdftotext ends a page with a form feed, so three of them mean three pages.
    EXPECT_EQ(out.count(u'\f'), 3);
    QProcess picture;
    // Draws page 1 alone (-f 1 -l 1) at 60 dots to the inch; the test checks the exit code, not
    // what was drawn.
    picture.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf,
                                  QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/report-engine-page"_s});
    ASSERT_TRUE(picture.waitForFinished(30000));
    EXPECT_EQ(picture.exitCode(), 0);
}

TEST(ReportEngineTest, ExpressionsReadFieldsSumsAndPageValues)
{
    ReportTables data;
    ReportTable &values = data.add(u"v"_s, {u"a"_s, u"b"_s, u"c"_s, u"x"_s, u"y"_s, u"z"_s});
    // Column c holds a null and z an empty string. Both count as nothing in a sum: 10 + 20 + null
    // gives 30, and 2.5 + 1 + "" gives 3.5.
    values.addRow({10, 20, QVariant(), 2.5, 1, u""_s});
    ReportTable &company = data.add(u"frxDB_Company"_s, {u"cbranchcname"_s});
    company.addRow({u"东方制衣"_s});
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Angle brackets mark fields inside a calculation, and table and field names match in any
    // case. An unknown table or field turns into empty text while the words around it stay, and a
    // bracket that is never closed is printed as written.
    const Case cases[] = {
        {"[<v.\"a\">+<v.\"b\">+<v.\"c\">]", "30"},
        {"[<v.\"x\">+<v.\"y\">+<v.\"z\">]", "3.5"},
        {"[FRXDB_COMPANY.\"CBRANCHCNAME\"]", "东方制衣"},
        {"Page [Page#] of [TotalPages#]", "Page 2 of 5"},
        {"[Date]", "2026-03-04"},
        {"[v.\"a\"] and [nowhere.\"a\"] and [v.\"missing\"]!", "10 and  and !"},
        {"unclosed [v.\"a\"", "unclosed [v.\"a\""},
    };
    ReportExpressions expressions(data);
    expressions.setPage(2, 5);
    expressions.setDate(QDate(2026, 3, 4));
    for (const Case &c : cases)
        EXPECT_EQ(expressions.evaluate(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    // Only the two names that could not be found are told; the null value and the unclosed bracket
    // leave no warning.
    EXPECT_EQ(expressions.warnings(), (QStringList{u"nowhere.\"a\""_s, u"v.\"missing\""_s}));
}

// A growing memo has to make its band grow too. It starts 20 high and gets 1000 characters at a
// width of 300, which can't fit in one line.
TEST(ReportEngineTest, TheBandAfterAStretchedMemoStartsBelowItsText)
{
    ReportTables data;
    Report report;
    Page &page = report.addPage(u"Page1"_s);
    Band &title = page.addBand(BandKind::ReportTitle, u"Title"_s);
    Object &notes = memo(title, u"Notes"_s, QString(u"word "_s).repeated(200));
    notes.stretch = true;
    // This master band has no data set, and its text is still expected on the page, so such a band
    // prints without rows to run over.
    Band &after = page.addBand(BandKind::MasterData, u"After"_s);
    memo(after, u"Next"_s, u"next band"_s);
    const QList<PreparedPage> pages = ReportLayout(report, data).prepare();
    ASSERT_EQ(pages.size(), 1);
    const PreparedItem *stretched = nullptr;
    const PreparedItem *next = nullptr;
    for (const PreparedItem &item : pages[0].items) {
        if (item.text.startsWith(u"word"_s))
            stretched = &item;
        if (item.text == u"next band"_s)
            next = &item;
    }
    ASSERT_TRUE(stretched && next);
    EXPECT_GT(stretched->rect.height(), 60);
    EXPECT_NEAR(next->rect.top(), stretched->rect.bottom(), 0.001);
}

TEST(ReportEngineTest, GroupHeadersFollowTheirConditionAndSubReportsLayOutInPlace)
{
    ReportTables data;
    ReportTable &sizes = data.add(u"sizes"_s, {u"cColor"_s, u"cSize"_s});
    // The colours run white, white, black, so the group header is due before the first and the
    // third row and not before the second.
    for (const auto &[colour, size] : {std::pair{"white", "S"}, {"white", "M"}, {"black", "S"}})
        sizes.addRow({QString::fromLatin1(colour), QString::fromLatin1(size)});
    Report report;
    Page &page = report.addPage(u"Page1"_s);
    Band &group = page.addBand(BandKind::GroupHeader, u"Group"_s);
    group.dataSet = u"sizes"_s;
    group.condition = u"[sizes.\"cColor\"]"_s;
    memo(group, u"Colour"_s, u"colour [sizes.\"cColor\"]"_s);
    Band &rows = page.addBand(BandKind::MasterData, u"Rows"_s);
    rows.dataSet = u"sizes"_s;
    memo(rows, u"Size"_s, u"size [sizes.\"cSize\"]"_s);
    Band &tail = page.addBand(BandKind::MasterData, u"Tail"_s);
    // Only the name is stored here, as Page2 is added further down. The expected order, inside and
    // then below, follows the order in which the objects are added.
    tail.addObject(ObjectKind::SubReport, u"Sub"_s).pageName = u"Page2"_s;
    tail.height = 5;
    Page &second = report.addPage(u"Page2"_s);
    memo(second.addBand(BandKind::MasterData, u"Inner"_s), u"InnerText"_s, u"inside"_s, 0, 40);
    memo(tail, u"Below"_s, u"below"_s, 0, 5).top = 0;

    const QList<PreparedPage> pages = ReportLayout(report, data).prepare();
    ASSERT_EQ(pages.size(), 1);
    QStringList texts;
    double insideTop = 0;
    for (const PreparedItem &item : pages[0].items) {
        texts << item.text;
        if (item.text == u"inside"_s)
            insideTop = item.rect.top();
    }
    EXPECT_EQ(texts, (QStringList{u"colour white"_s, u"size S"_s, u"size M"_s, u"colour black"_s, u"size S"_s,
                                  u"inside"_s, u"below"_s}));
    // Two group headers and three rows stand above, five bands of 20, after a top margin of 10 mm:
    // 37.80 + 100 = 137.80.
    EXPECT_NEAR(insideTop, pixelsOfMillimetres(10) + 5 * 20, 0.001);
}

// Guards against endless recursion through sub-reports, once with a page that names itself and
// once with two pages that name each other.
TEST(ReportEngineTest, ASubReportNamingAPageBeingLaidOutIsLeftOutWithAWarning)
{
    ReportTables data;
    ReportTable &sizes = data.add(u"sizes"_s, {u"cSize"_s});
    for (const char *size : {"S", "M", "L", "XL", "XXL", "3XL"})
        sizes.addRow({QString::fromLatin1(size)});
    // Its own page, and a page whose sub-report names the first one again.
    for (const char *inner : {"Page1", "Page2"}) {
        Report report;
        Page &page = report.addPage(u"Page1"_s);
        Band &rows = page.addBand(BandKind::MasterData, u"Rows"_s);
        rows.dataSet = u"sizes"_s;
        memo(rows, u"Size"_s, u"size [sizes.\"cSize\"]"_s);
        rows.addObject(ObjectKind::SubReport, u"Sub"_s).pageName = QString::fromLatin1(inner);
        Page &second = report.addPage(u"Page2"_s);
        Band &again = second.addBand(BandKind::MasterData, u"Again"_s);
        again.dataSet = u"sizes"_s;
        again.addObject(ObjectKind::SubReport, u"Back"_s).pageName = u"Page1"_s;
        ReportLayout layout(report, data);
        const QList<PreparedPage> pages = layout.prepare();
        qsizetype items = 0;
        for (const PreparedPage &prepared : pages)
            items += prepared.items.size();
        // Leaves room for the six sizes of Page1 itself and for Page1 brought in again by the six
        // rows of Page2, 6 * 6 more, 42 in all.
        EXPECT_LE(items, 6 + 6 * 6) << inner;
        ASSERT_FALSE(layout.warnings().isEmpty()) << inner;
        EXPECT_TRUE(layout.warnings().last().contains(u"Page1"_s)) << inner;
    }
}

// Tries three limits in turn: items on a page, items in a report, and band runs. In the first two
// the count must come out exactly at the limit with a single warning, so nothing below the limit
// may go missing.
TEST(ReportEngineTest, WhatACapLeavesOutIsToldAndNothingElseIsDropped)
{
    const auto lines = [](Band &band, int count) {
        for (int i = 0; i < count; ++i) {
            Object &line = band.addObject(ObjectKind::Line, u"Line%1"_s.arg(i));
            line.width = 10;
        }
    };
    const auto itemsOf = [](const QList<PreparedPage> &pages) {
        qsizetype items = 0;
        for (const PreparedPage &page : pages)
            items += page.items.size();
        return items;
    };
    // One band with more lines than a page takes.
    {
        Report report;
        ReportTables data;
        Band &header = report.addPage(u"Page1"_s).addBand(BandKind::PageHeader, u"PageHeader1"_s);
        // The header prints once on the single page, so the five surplus lines are what must be
        // left out and reported under page 1.
        lines(header, int(ReportLayout::MaxItemsPerPage) + 5);
        ReportLayout layout(report, data);
        const QList<PreparedPage> pages = layout.prepare();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].items.size(), ReportLayout::MaxItemsPerPage);
        ASSERT_EQ(layout.warnings().size(), 1);
        EXPECT_TRUE(layout.warnings()[0].contains(u"第1页"_s)) << layout.warnings()[0].toStdString();
    }
    // Rows of twenty lines each, more than a report takes in all.
    {
        Report report;
        ReportTables data;
        ReportTable &rows = data.add(u"rows"_s, {u"n"_s});
        // At 20 lines a row, MaxItems / 20 rows come up to the limit; the 100 extra rows go about
        // 2000 lines past it.
        const int rowCount = int(ReportLayout::MaxItems / 20) + 100;
        for (int i = 0; i < rowCount; ++i)
            rows.addRow({i});
        Band &band = report.addPage(u"Page1"_s).addBand(BandKind::MasterData, u"MasterData1"_s);
        band.dataSet = u"rows"_s;
        // Rows 2 high go 523 to a page (1046.93 / 2), which is 10460 lines. That has to stay below
        // MaxItemsPerPage, or the page limit would warn too and the single warning expected below
        // would not hold.
        band.height = 2;
        lines(band, 20);
        ReportLayout layout(report, data);
        const QList<PreparedPage> pages = layout.prepare();
        EXPECT_EQ(itemsOf(pages), ReportLayout::MaxItems);
        ASSERT_EQ(layout.warnings().size(), 1);
        EXPECT_TRUE(layout.warnings()[0].contains(QString::number(ReportLayout::MaxItems)))
            << layout.warnings()[0].toStdString();
    }
    // Sub-reports nested eight deep over ten rows each (no page named twice): 10^8 rows.
    {
        Report report;
        ReportTables data;
        ReportTable &rows = data.add(u"rows"_s, {u"n"_s});
        for (int i = 0; i < 10; ++i)
            rows.addRow({i});
        // Page1 holds Page2 and so on down to Page8. No page comes up twice in the chain, so the
        // check for circles does not stop it and the limit on band runs has to.
        for (int depth = 1; depth <= 8; ++depth) {
            Band &band = report.addPage(u"Page%1"_s.arg(depth)).addBand(BandKind::MasterData, u"Rows"_s);
            band.dataSet = u"rows"_s;
            band.height = 1;
            lines(band, 1);
            if (depth < 8)
                band.addObject(ObjectKind::SubReport, u"Sub"_s).pageName = u"Page%1"_s.arg(depth + 1);
        }
        ReportLayout layout(report, data);
        const QList<PreparedPage> pages = layout.prepare();
        EXPECT_GT(itemsOf(pages), 0);
        // A band run places at most its one line, so the items can't outnumber the runs.
        EXPECT_LE(itemsOf(pages), ReportLayout::MaxBandRuns);
        ASSERT_FALSE(layout.warnings().isEmpty());
        EXPECT_TRUE(layout.warnings()[0].contains(QString::number(ReportLayout::MaxBandRuns)))
            << layout.warnings()[0].toStdString();
    }
}

TEST(ReportEngineTest, FindIgnoresCaseAndObjectsCanBeAdded)
{
    Report report;
    BuildSampleReport(report);
    ASSERT_NE(report.Find(u"cell"_s), nullptr);
    EXPECT_EQ(report.Find(u"CELL"_s)->name, u"Cell"_s);
    EXPECT_EQ(report.Find(u"nothing"_s), nullptr);
    // The object goes straight into the band, past the report. Find must see it at once, and
    // bandOf must lead back to the same band, compared by address.
    report.findBand(u"masterdata1"_s)->addObject(ObjectKind::Memo, u"Added"_s);
    EXPECT_EQ(report.bandOf(report.Find(u"added"_s)), report.findBand(u"MasterData1"_s));
}

// Equal bytes alone would not show a property that the writer leaves out both times, so the checks
// after the comparison look at single values in the report that was read.
TEST(ReportEngineTest, WritingWhatWasReadGivesTheSameBytes)
{
    Report report;
    BuildSampleReport(report);
    const QByteArray first = ReportFormat::write(report);
    Report again;
    QString error;
    ASSERT_TRUE(ReportFormat::read(first, again, &error)) << error.toStdString();
    EXPECT_EQ(ReportFormat::write(again), first);
    EXPECT_EQ(again.Find(u"Title"_s)->text, report.Find(u"Title"_s)->text);
    EXPECT_EQ(again.Find(u"Picture1"_s)->image.size(), QSize(4, 3));
    EXPECT_FALSE(again.findBand(u"MasterData2"_s)->visible);
    EXPECT_EQ(again.Find(u"CheckSample"_s)->kind, ObjectKind::CheckBox);
    EXPECT_EQ(again.Find(u"Cross1"_s)->valueField, u"iNum"_s);
    EXPECT_EQ(again.Find(u"Cross1"_s)->cellWidth, 64.5);
}

TEST(ReportEngineTest, TheReaderNamesTheLineOfWhatIsWrong)
{
    struct Case
    {
        const char *file;
        const char *error;
    };
    // Several files stop without their closing tags, and the expected message is still the one
    // about the attribute, so the reader has to check values as it meets them. The page 20 wide
    // with margins of 10 and 10 is the boundary case where exactly nothing is left to print on.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<report version=\"1\"/>",
         "第 2 行：根元素是 <report>，不是 <qelvo-report>"},
        {"<qelvo-report version=\"2\"/>", "第 1 行：不认识的模板版本 \"2\""},
        {"<qelvo-report version=\"1\">\n<page>\n<band kind=\"master-data\" height=\"tall\"/>",
         "第 3 行：height 的值 \"tall\" 不是数字"},
        {"<qelvo-report version=\"1\">\n<page paper-width=\"20\" left=\"10\" right=\"10\"/>",
         "第 2 行：纸张和页边距没有留下可打印的区域"},
        {"<qelvo-report version=\"1\"><page><band kind=\"footer\"/></page></qelvo-report>",
         "第 1 行：不认识的报表带类型 \"footer\""},
        {"", "第 1 行：没有根元素"},
        // An object kind of another engine is refused by name, never dropped.
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><chart name=\"C\"/></band></page>"
         "</qelvo-report>",
         "第 1 行：本程序不认识报表对象类型 <chart>，无法打印这个模板"},
        // Numbers past what any page holds, and frames that name no sides, are refused by
        // the attribute's name before they are converted.
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><memo name=\"M\" frame=\"1e102\"/>",
         "第 1 行：frame 的值 \"1e102\" 不是 0 到 15 之间的整数"},
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><memo name=\"M\" frame=\"16\"/>",
         "第 1 行：frame 的值 \"16\" 不是 0 到 15 之间的整数"},
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><memo name=\"M\" frame=\"-1\"/>",
         "第 1 行：frame 的值 \"-1\" 不是 0 到 15 之间的整数"},
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><line left=\"-1e102\"/>",
         "第 1 行：left 的值 \"-1e102\" 超出允许的范围（-1000000 到 1000000）"},
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\"><crosstab cell-width=\"3e9\"/>",
         "第 1 行：cell-width 的值 \"3e9\" 超出允许的范围（-1000000 到 1000000）"},
        {"<qelvo-report version=\"1\"><page paper-height=\"1e300\"/>",
         "第 1 行：paper-height 的值 \"1e300\" 超出允许的范围（-1000000 到 1000000）"},
        {"<qelvo-report version=\"1\"><page><band kind=\"master-data\" height=\"2147483648\"/>",
         "第 1 行：height 的值 \"2147483648\" 超出允许的范围（-1000000 到 1000000）"},
    };
    for (const Case &c : cases) {
        Report report;
        // A page from before the reading, so the last check can tell that a failed read leaves no
        // old pages behind.
        report.addPage(u"Old"_s);
        QString error;
        EXPECT_FALSE(ReportFormat::read(QByteArray(c.file), report, &error)) << c.file;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.file;
        EXPECT_TRUE(report.pages.empty());
    }
}

} // namespace
