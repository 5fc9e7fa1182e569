// Prepared reports: check boxes and cross tables laid out, the file of a prepared report, the
// workbook export (read back by openpyxl) and the search.
#include "PreparedReportFile.h"
#include "PreparedSearch.h"
#include "PreparedWorkbook.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "SampleReports.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace ReportModel;

namespace {

// The kind is left at PreparedItem's default; the other kinds are built by hand in the tests.
PreparedItem text(const QRectF &rect, const QString &value, int frame = NoFrame)
{
    PreparedItem item;
    item.rect = rect;
    item.text = value;
    item.frame = frame;
    return item;
}

QStringList textsOf(const PreparedPage &page)
{
    QStringList out;
    for (const PreparedItem &item : page.items)
        if (item.kind == PreparedItem::Kind::Text)
            out << item.text;
    return out;
}

// Runs the Python script that dumps a workbook as JSON on its standard output. The checks are
// EXPECT because gtest's ASSERT macros can't be used in a function that returns a value. Output
// that doesn't parse gives an empty object, so the caller's lookups then fail as ordinary
// expectations.
QJsonObject readWorkbook(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(QELVO_PYTHON3), {QStringLiteral(QELVO_READ_WORKBOOK), path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

TEST(PreparedReportTest, CheckBoxesTickOnTrueValuesAndCrossTablesSumByRowAndColumn)
{
    struct Tick
    {
        const char *value;
        bool ticked;
    };
    // Beyond the plain values, these cases hold that a negative number ticks, that "True" matches
    // without regard to case, and that "0.0" is read as a number equal to 0 and not as some
    // non-empty text.
    for (const Tick &c : {Tick{"1", true}, Tick{"0", false}, Tick{"-1", true}, Tick{"True", true},
                          Tick{"是", true}, Tick{"", false}, Tick{"否", false}, Tick{"0.0", false}})
        EXPECT_EQ(ReportLayout::isTicked(QString::fromUtf8(c.value)), c.ticked) << c.value;

    ReportTables data;
    ReportTable &rows = data.add(u"sizes"_s, {u"cColor"_s, u"cSize"_s, u"iNum"_s, u"bSample"_s});
    // Red S comes in two rows that are not neighbours, so the sum 5 needs cells gathered over the
    // whole data set. Blue S never occurs and must print as an empty cell, not as 0. Only the
    // first row has bSample 1, which tells the check box apart from one evaluated on a later row.
    rows.addRow({u"红"_s, u"S"_s, 2, 1});
    rows.addRow({u"蓝"_s, u"M"_s, 5, 0});
    rows.addRow({u"红"_s, u"M"_s, 1, 0});
    rows.addRow({u"红"_s, u"S"_s, 3, 0});
    Report report;
    // The band names no data set although the data has four rows: it is expected to print once,
    // with a single check box.
    Band &band = report.addPage(u"Page1"_s).addBand(BandKind::MasterData, u"MasterData1"_s);
    // Lower than the table's top at 30, so the height of 90 checked at the end can only come from
    // the band growing.
    band.height = 10;
    Object &box = band.addObject(ObjectKind::CheckBox, u"Sample"_s);
    box.text = u"[sizes.\"bSample\"]"_s;
    Object &table = band.addObject(ObjectKind::CrossTab, u"Cross"_s);
    table.top = 30;
    table.dataSet = u"sizes"_s;
    table.rowField = u"cColor"_s;
    table.columnField = u"cSize"_s;
    table.valueField = u"iNum"_s;
    table.cellWidth = 50;
    table.cellHeight = 20;
    // The layout keeps references to the report and the data, so both must outlive it.
    ReportLayout layout(report, data);
    const QList<PreparedPage> pages = layout.prepare();
    ASSERT_EQ(pages.size(), 1);
    // Header row, then a row per colour in the order they first appear; red S is 2 + 3.
    EXPECT_EQ(textsOf(pages.first()),
              (QStringList{u""_s, u"S"_s, u"M"_s, u"红"_s, u"5"_s, u"1"_s, u"蓝"_s, u""_s, u"5"_s}));
    int boxes = 0;
    for (const PreparedItem &item : pages.first().items) {
        if (item.kind == PreparedItem::Kind::CheckBox) {
            ++boxes;
            EXPECT_TRUE(item.checked) << "the first row's bSample is 1";
        }
        if (item.text == u"蓝"_s) {
            // Item 0 is the check box, added to the band first, so item 1 lies in the table's
            // header row. Blue is the second colour: 2 rows * 20 = 40 pixels lower.
            EXPECT_EQ(item.rect.top() - pages.first().items.at(1).rect.top(), 40)
                << "two rows below the header";
        }
    }
    // Without this count the test would pass even if no check box were printed, as the check in
    // the loop would never run.
    EXPECT_EQ(boxes, 1);
    // The band grows to the table: 30 + 3 rows of 20.
    ASSERT_FALSE(pages.first().bands.isEmpty());
    EXPECT_EQ(pages.first().bands.first().height, 90);
    EXPECT_EQ(pages.first().bands.first().caption, u"主数据"_s);
}

TEST(PreparedReportTest, APreparedReportFileIsReadBackWholeAndDamagedOnesAreRefused)
{
    Report report;
    BuildSampleReport(report);
    ReportTables data;
    ReportTable &rows = data.add(u"frxDBColorSize"_s, {u"1"_s, u"cColor"_s, u"cSize"_s, u"iNum"_s});
    rows.addRow({7, u"红"_s, u"S"_s, 2});
    rows.addRow({8, u"蓝"_s, u"M"_s, 3});
    ReportLayout layout(report, data);
    const QList<PreparedPage> pages = layout.prepare();
    const QByteArray bytes = PreparedReportFile::write(pages);

    QList<PreparedPage> again;
    QString error;
    ASSERT_TRUE(PreparedReportFile::read(bytes, again, &error)) << error.toStdString();
    // Writing the pages read back must give the same bytes, which catches a value changed on
    // reading. What the writer itself left out would not show here, hence the comparisons with the
    // laid-out pages that follow.
    EXPECT_EQ(PreparedReportFile::write(again), bytes);
    ASSERT_EQ(again.size(), pages.size());
    EXPECT_EQ(textsOf(again.first()), textsOf(pages.first()));
    EXPECT_EQ(again.first().bands.size(), pages.first().bands.size());
    bool picture = false;
    // A picture counts only with its 4 by 3 pixels, so an item whose image came back empty doesn't
    // pass.
    for (const PreparedItem &item : again.first().items)
        picture = picture || (item.kind == PreparedItem::Kind::Picture && item.image.size() == QSize(4, 3));
    EXPECT_TRUE(picture);

    struct Damage
    {
        const char *what;
        QByteArray bytes;
        const char *reason;
    };
    QByteArray otherVersion = bytes;
    otherVersion[17] = 9; // the low byte of the big-endian version after the 14-byte mark
    // Keeps the 14-byte mark and the 4-byte version, then claims 2147483647 pages with no bytes
    // behind them. The reader has to refuse such a count instead of trying to make room for it.
    QByteArray manyPages = bytes.left(18) + QByteArray::fromHex("7fffffff");
    const Damage damages[] = {
        {"empty", QByteArray(), "文件不是本程序保存的报表"},
        {"a template instead", QByteArray("<qelvo-report version=\"1\"/>"), "文件不是本程序保存的报表"},
        {"another version", otherVersion, "不认识的报表文件版本 9"},
        {"cut in the middle", bytes.left(bytes.size() / 2), "文件不完整或已损坏，不是可以打开的报表"},
        {"one byte short", bytes.chopped(1), "文件不完整或已损坏，不是可以打开的报表"},
        {"a byte too many", bytes + 'x', "文件不完整或已损坏，不是可以打开的报表"},
        {"more pages than bytes", manyPages, "文件不完整或已损坏，不是可以打开的报表"},
    };
    for (const Damage &d : damages) {
        // Starts out filled, so that the last check proves a failed read empties the list and
        // doesn't leave the caller with old or half-read pages.
        QList<PreparedPage> read = pages;
        QString reason;
        EXPECT_FALSE(PreparedReportFile::read(d.bytes, read, &reason)) << d.what;
        EXPECT_EQ(reason, QString::fromUtf8(d.reason)) << d.what;
        EXPECT_TRUE(read.isEmpty()) << d.what;
    }
}

TEST(PreparedReportTest, TheWorkbookHoldsCellsMergesWidthsPicturesAndAPageBreak)
{
    PreparedPage first;
    PreparedItem heading = text({0, 0, 100, 20}, u"款号"_s, FrameAll);
    heading.font.setBold(true);
    // The items' edges give the grid expected below. Columns begin at 0 and 100, so the text 150
    // wide covers A and B and is merged. Rows begin at 0, 20, 50 and 60, row 3 being the gap from
    // 50 to 60, so the check box at 60 lands in B4. The picture's left edge at 10 must not add a
    // column, or the box would move to C.
    first.items << heading << text({100, 0, 50, 20}, u"12"_s) << text({0, 20, 150, 30}, u"合计"_s);
    PreparedItem picture;
    picture.kind = PreparedItem::Kind::Picture;
    picture.rect = QRectF(10, 60, 80, 60);
    picture.image = QImage(40, 30, QImage::Format_RGB32);
    picture.image.fill(Qt::red);
    PreparedItem box;
    box.kind = PreparedItem::Kind::CheckBox;
    box.rect = QRectF(100, 60, 50, 20);
    box.checked = true;
    PreparedItem line;
    line.kind = PreparedItem::Kind::Line;
    line.line = QLineF(0, 0, 500, 500);
    first.items << picture << box << line;
    PreparedPage second;
    second.items << text({0, 0, 100, 20}, u"第二页"_s) << text({0, 10, 100, 20}, u"叠在上面"_s);

    QTemporaryDir folder;
    // The file name is not plain ASCII, so the writer and the Python reader must both handle such
    // a path.
    const QString path = folder.filePath(u"报表.xlsx"_s);
    QString error;
    ASSERT_TRUE(PreparedWorkbook::write({first, second}, path, &error)) << error.toStdString();
    const QJsonObject book = readWorkbook(path);
    const QJsonObject cells = book[u"cells"_s].toObject();
    EXPECT_EQ(cells[u"A1"_s][u"value"_s].toString(), u"款号"_s);
    EXPECT_TRUE(cells[u"A1"_s][u"bold"_s].toBool());
    EXPECT_TRUE(cells[u"A1"_s][u"framed"_s].toBool());
    EXPECT_EQ(cells[u"B1"_s][u"value"_s].toInt(), 12) << "a number stays a number";
    EXPECT_EQ(cells[u"A2"_s][u"value"_s].toString(), u"合计"_s);
    EXPECT_EQ(cells[u"B4"_s][u"value"_s].toString(), u"√"_s);
    EXPECT_EQ(book[u"merged"_s].toArray().first().toString(), u"A2:B2"_s);
    // The pixel ratio is 2, but workbook column widths are counted in characters, so only a clear
    // difference is asked for.
    EXPECT_GT(book[u"widths"_s][u"A"_s].toDouble(), 1.5 * book[u"widths"_s][u"B"_s].toDouble())
        << "100 against 50 pixels";
    // Pictures are given as column and row counted from 0, unlike the cell addresses: 0, 3 is A4.
    EXPECT_EQ(book[u"pictures"_s].toArray(), (QJsonArray{QJsonArray{0, 3}})) << "the picture starts in A4";
    // The second page follows the first page's paper; the overlapping text keeps a cell of its
    // own below the one it overlaps, never joined into it.
    const auto cellOf = [&cells](const QString &value) {
        // Finds a cell by its text, because the row where the second page starts follows from the
        // first page's paper height. An empty result means the text is in no cell.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value()[u"value"_s].toString() == value)
                return it.key();
        return QString();
    };
    const QString secondPage = cellOf(u"第二页"_s);
    const QString overlapping = cellOf(u"叠在上面"_s);
    ASSERT_FALSE(secondPage.isEmpty());
    ASSERT_FALSE(overlapping.isEmpty());
    // The edges 0, 10, 20 and 30 make three rows. The first text takes the upper two, which leaves
    // the second, from 10 to 30, only the third: if the page starts in row n, it sits in row n +
    // 2.
    EXPECT_EQ(overlapping, u"A"_s + QString::number(secondPage.mid(1).toInt() + 2))
        << "its lower half, below the row the two share";
    ASSERT_EQ(book[u"breaks"_s].toArray().size(), 1);
    // A workbook's row break names the last row before the break, so the second page begins one
    // row further down.
    EXPECT_EQ(u"A"_s + QString::number(book[u"breaks"_s].toArray().first().toInt() + 1), secondPage);

    // A folder that doesn't exist must make the write fail with an error that names the path, so
    // the user can see which place was refused.
    EXPECT_FALSE(PreparedWorkbook::write({first}, folder.filePath(u"no folder/a.xlsx"_s), &error));
    EXPECT_TRUE(error.contains(u"no folder"_s)) << error.toStdString();
}

TEST(PreparedReportTest, FindGoesFromHitToHitAndRoundToTheStart)
{
    PreparedPage one;
    one.items << text({}, u"Colour"_s) << text({}, u"size"_s);
    PreparedPage two;
    two.items << text({}, u"SIZE chart"_s);
    const QList<PreparedPage> pages{one, two};
    // Without a previous hit the search starts at the first item; passing the last hit continues
    // after it.
    auto hit = PreparedSearch::findNext(pages, u"size"_s, std::nullopt);
    ASSERT_TRUE(hit);
    EXPECT_EQ(std::pair(hit->page, hit->item), std::pair(0, 1));
    hit = PreparedSearch::findNext(pages, u"size"_s, hit);
    // "SIZE chart" is a hit for "size": case is ignored and part of a text is enough.
    EXPECT_EQ(std::pair(hit->page, hit->item), std::pair(1, 0));
    hit = PreparedSearch::findNext(pages, u"size"_s, hit);
    // Nothing follows the hit on the last page, so the search goes round to the first one again.
    EXPECT_EQ(std::pair(hit->page, hit->item), std::pair(0, 1));
    EXPECT_FALSE(PreparedSearch::findNext(pages, u"missing"_s, std::nullopt));
    // An empty search text has no hit, although every string contains the empty string.
    EXPECT_FALSE(PreparedSearch::findNext(pages, QString(), std::nullopt));
}

} // namespace
