/*
 * Checks what a demo account set holds once it has been made: files with their pictures, product
 * sheets with colours and size charts, basic data and report templates. The fixture describes the
 * account set in its options, and the database tests open it with openDemo before they compare
 * counts and contents through one shared connection. Stored bytes are also read back by a matching
 * reader, such as CZqLayer, QImage or the small DXF pair splitter. A last test needs no database
 * and checks the plot text alone.
 */
#include "DemoAccountContent.h"
#include "BackendTest.h"
#include "CZqLayer.h"
#include "DatabaseCreator.h"
#include "DemoDrawing.h"
#include "DemoFileContent.h"
#include "db/testing/AccountSetTest.h"

#include <QImage>
#include <QSqlQuery>
#include <QStringList>

#include <map>
#include <set>

using namespace qelvo::ado;
using namespace qelvo::db;

namespace {

// The tests only read through m_main, so they leave nothing behind for one another and can run in
// any order.
class DemoAccountContentTest : public qelvo::dbtest::AccountSetTest
{
protected:
    // The demo account set as qelvo-db --demo makes it.
    DatabaseOptions accountSetOptions() const override
    {
        DatabaseOptions options;
        options.accountSet = QStringLiteral("Demo");
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QStringLiteral("Adm1n-pass");
        options.seedFile = QStringLiteral(QELVO_SEED_FILE);
        options.browserDemo = true;
        options.demoDrawings = true;
        options.demoReports = true;
        return options;
    }
    // A failed assertion leaves only openDemo, not the test that called it, so the first failure
    // listed is the one that explains the rest.
    void openDemo() { ASSERT_TRUE(m_main.open(database().connectionString(QStringLiteral("Demo")))); }
    // Meant for queries that give a single number; toLongLong turns a null value into 0.
    qint64 count(const QString &sql) { return m_main.scalar(sql).toLongLong(); }

    Connection m_main;
};

// The group codes and values of a DXF text: pairs of lines.
std::vector<std::pair<int, QString>> dxfPairs(const QByteArray &bytes)
{
    // A DXF text alternates a line with a group code and a line with its value, so "0, SECTION, 2,
    // HEADER" on four lines gives (0, SECTION) and (2, HEADER). trimmed takes off the padding of
    // the codes and a carriage return left by the split.
    const QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    std::vector<std::pair<int, QString>> pairs;
    // The bound i + 1 drops a last line that has no partner. Four lines with a closing line feed
    // split into five parts, and the empty fifth is never read.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs.emplace_back(lines.at(i).trimmed().toInt(), lines.at(i + 1).trimmed());
    return pairs;
}

TEST_P(DemoAccountContentTest, EveryListedRowHoldsContentOfItsKind)
{
    openDemo();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE iFile IS NULL OR iImage IS NULL "
                                   "OR iMinPicture IS NULL")),
              0);
    // Opened for editing, the uploaded files go to the editing folder, not to their demo folder.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE COALESCE(cType, '') <> 'Draw' AND "
                                   "COALESCE(cComputerName, '') = ''")),
              0);
    // operator[] starts an unseen extension at 0, so a kind without rows fails the last loop as an
    // ordinary comparison.
    std::map<QString, int> kinds;
    const auto rows = m_main.select(
        QStringLiteral("SELECT cFileExt, cType, iFile, iMinPicture, iFileSize FROM TBX_File ORDER BY MID"));
    ASSERT_TRUE(rows);
    while (rows->next()) {
        const QString extension = rows->value(0).toString();
        const QByteArray file = rows->value(2).toByteArray();
        // The checks below are shared by all rows, so a failure needs the extension to tell which
        // kind of row it came from.
        SCOPED_TRACE(extension.toStdString());
        ++kinds[extension];
        // Rounds to the nearest kilobyte: 1535 bytes give 1 and 1536 give 2. The report templates
        // further down round up instead, so 1100 bytes count as 1 here and as 2 there.
        EXPECT_EQ(rows->value(4).toLongLong(), (file.size() + 512) / 1024);
        // Bytes that are no JPEG give a null image, whose size cannot match, so one comparison
        // covers both the format and the dimensions.
        EXPECT_EQ(QImage::fromData(rows->value(3).toByteArray(), "JPEG").size(),
                  QSize(DemoDrawing::ThumbnailSide, DemoDrawing::ThumbnailSide));
        if (extension == QLatin1String(".qod")) {
            CZqLayer layer;
            EXPECT_TRUE(layer.FromQodBytes(file));
        } else if (extension == QLatin1String(".plt")) {
            EXPECT_TRUE(file.startsWith("IN;SP1;PU") && file.endsWith("PU;SP0;"));
        } else if (extension != QLatin1String(".xyz")) {
            // Rows with any other extension are read as DXF text. A .xyz row gets only the size
            // and thumbnail checks above.
            const auto pairs = dxfPairs(file);
            // front and back must not be called on an empty vector, so the test has to stop here
            // when nothing was parsed.
            ASSERT_FALSE(pairs.empty());
            EXPECT_EQ(pairs.front(), (std::pair{0, QStringLiteral("SECTION")}));
            EXPECT_EQ(pairs.back(), (std::pair{0, QStringLiteral("EOF")}));
            std::set<QString> layers;
            int polylines = 0;
            for (size_t i = 0; i < pairs.size(); ++i) {
                polylines += pairs[i] == std::pair{0, QStringLiteral("POLYLINE")} ? 1 : 0;
                // Group code 8 carries the layer name in DXF. The set keeps a name once, however
                // many entities lie on that layer.
                if (pairs[i].first == 8)
                    layers.insert(pairs[i].second);
            }
            EXPECT_GE(polylines, 3);
            if (extension == QLatin1String(".grd")) {
                // A .grd file must use a layer for each of these three sizes; further layers do no
                // harm.
                for (const char *size : {"S", "M", "L"}) {
                    EXPECT_TRUE(layers.contains(QLatin1String(size))) << size;
                }
            }
        }
    }
    // The row loop says nothing about an extension that has no rows, so each kind has to turn up
    // at least once.
    for (const char *kind : {".prj", ".pla", ".plt", ".dxf", ".grd", ".qod"})
        EXPECT_GT(kinds[QLatin1String(kind)], 0) << kind;
}

TEST_P(DemoAccountContentTest, SheetsHavePicturesColoursSizeChartsAndStyles)
{
    openDemo();
    const qint64 sheets = count(QStringLiteral("SELECT COUNT(*) FROM JqTemplete"));
    // Without sheets the equalities below would hold as 0 = 0 and prove nothing.
    ASSERT_GT(sheets, 0);
    // DISTINCT counts sheets and not pictures, so a sheet with two product pictures still adds
    // one.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(DISTINCT LID) FROM JqTempletPic WHERE cPicCode = 'Product'")),
        sheets);
    // The picture bytes hang one step further down: the MID of the JqTempletPic row is the LID of
    // the picture.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE LID IN (SELECT MID FROM "
                                   "JqTempletPic WHERE cPicCode = 'Product') AND iMinPicture IS NOT NULL")),
              sheets);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT LID) FROM JqStyleColor")), sheets);
    // Every size of every sheet has a value on every line of its size chart.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JqStyleSize s WHERE NOT EXISTS (SELECT 1 FROM "
                                   "JqMeasure m WHERE m.LID = s.LID AND m.cSize = s.cSize)")),
              0);
    const qint64 styles = count(QStringLiteral("SELECT COUNT(*) FROM JqBasicStyle"));
    EXPECT_GE(styles, 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE cFileType = 'Plate' AND "
                                   "LID IN (SELECT MID FROM JqBasicStyle)")),
              styles);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE cType = 'Draw' AND cFileType = "
                                   "'ProductStyle' AND LID IN (SELECT MID FROM JqBasicStyle)")),
              styles);
    // COUNT(DISTINCT) leaves out nulls, so a sheet without a style cannot make up for a style that
    // no sheet uses.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT StyLid) FROM JqTemplete")), styles);
    // The size chart of a shirt, by the rule of its lines.
    const QList<DemoAccountContent::Measure> shirt = DemoAccountContent::measuresOf(QStringLiteral("上衣"));
    ASSERT_FALSE(shirt.isEmpty());
    // Line 1 of the first sheet in size L: one step above the base size M.
    const auto first = m_main.select(QStringLiteral("SELECT m.cPositionCN, m.fNum FROM JqMeasure m JOIN "
                                                    "JqTemplete t ON t.MID = m.LID WHERE t.cTempleteNo = "
                                                    "'YB-0001' AND m.cSize = 'L' AND m.iSerialNo = 1"));
    // The pointer is tested before next is called, so a failed select ends in the error text and
    // not in a null access.
    ASSERT_TRUE(first && first->next()) << m_main.errorText().toStdString();
    EXPECT_EQ(first->value(0).toString(), QString::fromUtf8(shirt.first().position));
    EXPECT_DOUBLE_EQ(first->value(1).toDouble(), shirt.first().baseSize + shirt.first().step);
}

TEST_P(DemoAccountContentTest, TheClientsBasicDataIsFilled)
{
    openDemo();
    // One expectation on a table. The loop below builds a count query from the first two members
    // and compares the result with the third.
    struct Rows
    {
        // Goes straight after FROM, so it may also hold an alias or a whole join.
        const char *table;
        const char *condition;
        // A number above 0 is a lower bound. 0 means exactly none: the condition then describes
        // rows that must not exist.
        qint64 least;
    };
    // The single quotes are part of the text, as it replaces %1 in a condition as a finished SQL
    // literal.
    const QString branch = QStringLiteral("'{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'");
    const Rows expected[] = {
        // admin's customer picker lists them, each with an address.
        {"Customers", "cMaker = 'admin' AND COALESCE(cCustNo, '') <> '' AND COALESCE(cShortName, '') <> ''",
         1},
        {"Customers c", "NOT EXISTS (SELECT 1 FROM ImportantFile a WHERE a.LID = c.MID AND a.cAddress <> '')",
         0},
        {"JqBasicSize", "cBranchCode = %1 AND cSize IN ('XS', 'S', 'M', 'L', 'XL', '2XL', '3XL', '4XL')", 8},
        {"JqBasicSize", "cBranchCode = %1 AND cMixName = 'Number'", 5},
        {"JqBasicUnit", "cUnitName IN ('件', '米', '码', '粒', '套', 'CM')", 6},
        {"JqNormalType r JOIN JqNormalType c ON c.PreMID = r.MID", "r.cTypeName = '尺寸分类'", 3},
        {"JqSizeTemplete t",
         "t.cBranchCode = %1 AND t.cType IN (SELECT c.cTypeName FROM JqNormalType c JOIN "
         "JqNormalType r ON r.MID = c.PreMID WHERE r.cTypeName = '尺寸分类')",
         10},
    };
    for (const Rows &rows : expected) {
        const QString condition = QString::fromUtf8(rows.condition).replace(QStringLiteral("%1"), branch);
        // The arg call with two arguments fills both places in one pass, so a percent sign inside
        // the condition is not taken for a place marker.
        const qint64 found = count(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(rows.table), condition));
        if (rows.least == 0)
            EXPECT_EQ(found, 0) << rows.table << " " << rows.condition;
        else
            EXPECT_GE(found, rows.least) << rows.table << " " << rows.condition;
    }
    // The basic sizes list in size order.
    const auto sizes = m_main.select(QStringLiteral("SELECT cSize FROM JqBasicSize ORDER BY iSerialNo"));
    ASSERT_TRUE(sizes);
    QStringList listed;
    // Only the first four sizes are compared, so more may follow. Sorting by cSize itself would
    // put M before S, which is why the order of iSerialNo matters.
    while (sizes->next() && listed.size() < 4)
        listed << sizes->value(0).toString();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("XS"), QStringLiteral("S"), QStringLiteral("M"),
                                   QStringLiteral("L")}));
}

TEST_P(DemoAccountContentTest, EveryReportKindHasAStoredTemplateAndTheFirstSheetItsRows)
{
    openDemo();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT cTypeName) FROM JqReportType")), 11);
    // Counts joined rows without DISTINCT, so a report type or report stored twice would push the
    // number above 11.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JqReport r JOIN JqReportType t ON t.cTypeName = "
                                   "r.cReportType AND t.cFormClass = r.cFormClass")),
              11);
    const auto files = m_main.select(QStringLiteral(
        "SELECT f.Files, f.FileSize FROM jqerppictur.JqFileStorage f JOIN JqReport r ON r.MID = "
        "f.LID"));
    ASSERT_TRUE(files) << m_main.errorText().toStdString();
    // Counted in the loop, as an empty result would otherwise pass without a single check.
    int templates = 0;
    while (files->next()) {
        ++templates;
        const QByteArray file = files->value(0).toByteArray();
        EXPECT_TRUE(file.contains("<qelvo-report version=\"1\">"));
        // The size in whole kilobytes, rounded up, as the report program's own saves keep it.
        EXPECT_EQ(files->value(1).toLongLong(), (file.size() + 1023) / 1024);
    }
    EXPECT_EQ(templates, 11);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JqBranchdef WHERE cBranchCName IS NOT NULL AND "
                                   "cBranchCode = '{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}'")),
              1);
    // The first sheet's colours by size, two kinds of material, its guide and fittings; the
    // size chart the demo content made is kept.
    const QString sheet = QStringLiteral("(SELECT MID FROM JqTemplete WHERE cTempleteNo = 'YB-0001')");
    // The bracketed subselect stands where a key is compared, so the sheet number has to lead to
    // one row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JqSize WHERE LID = ") + sheet), 6);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(DISTINCT cTypeName) FROM JqNeedMaterial WHERE LID = ") + sheet),
        2);
    // Guide rows belong to a WorkUp file row, which in turn belongs to the sheet. The bracket
    // added after the sheet closes the IN list opened in the first literal.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide WHERE LID IN (SELECT MID FROM TBX_File "
                                   "WHERE cFileType = 'WorkUp' AND LID = ") +
                    sheet + u')'),
              3);
    EXPECT_GT(
        count(QStringLiteral("SELECT COUNT(*) FROM TBX_CuttingCost WHERE LID IN (SELECT MID FROM TBX_File "
                             "WHERE cFileType = 'Spec' AND LID = ") +
              sheet + u')'),
        0);
    // Three rows are expected for each line of the chart: a chart of 10 lines needs 30 rows, and
    // filling it twice would give 60.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JqMeasure WHERE LID = ") + sheet),
              3 * DemoAccountContent::measuresOf(QStringLiteral("衬衫")).size());
}

// The lowest point is y = 5, from the polygon with a single point, which draws nothing but still
// sets the zero line. So (0, 0) becomes (0, (5 - 0) * 40) = (0, 200), and (1, 1) becomes (40, (5 -
// 1) * 40) = (40, 160).
TEST(DemoFileContent, PlotFilesCountPlotterUnitsUpFromTheLowestPoint)
{
    // A line from (0, 0) down to (1, 1) millimetres, y down: 40 units a millimetre, y up.
    EXPECT_EQ(DemoFileContent::plot({QPolygonF{QPointF(0, 0), QPointF(1, 1)}, QPolygonF{QPointF(5, 5)}}),
              QByteArray("IN;SP1;PU0,200;PD40,160;PU;SP0;"));
}

QELVO_BACKEND_TESTS(DemoAccountContentTest);

} // namespace
