/*
 * Tests how the browse lists are cut into pages, searched and restored, against real tables where
 * rows matter. BrowsePagingTest wires the shared BrowseVariables to a pager, a data set, a grid
 * and a search; SheetPagingTest adds sheets with pictures and drawings. A typical test inserts
 * rows, lets the pager load a page into query and compares the column values in order. Searches
 * write their matches and position into the variables and move the grid's page, while their
 * messages are collected in warnings and errors.
 */
#include "BrowseGrid.h"
#include "BrowsePager.h"
#include "BrowseSearch.h"
#include "BrowseStateView.h"
#include "ClientDataSet.h"
#include "DataSetBrowseGrid.h"
#include "PageListModel.h"
#include "RecordsTest.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <functional>
#include <memory>

using Kind = PagedFileQuery::Kind;
using namespace Qt::StringLiterals;

namespace {

// The browse values, a page data set on the main connection, a grid over it whose page
// selector loads pages through the pager.
class BrowsePagingTest : public RecordsTest
{
protected:
    // A skip or fatal failure inside the base SetUp only leaves that function, so it must be
    // tested here before the connection is used.
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        query.setConnection(&data().ADOConnection1());
        // Created here and not as a plain member, because it needs the connection that the base
        // SetUp prepares.
        searchOf = std::make_unique<BrowseSearch>(variables, data().ADOConnection1());
        searchOf->warn = [this](const QString &text) { warnings << text; };
        searchOf->reportDatabaseError = [this](const QString &text) { errors << text; };
    }

    // Zero padding makes text order equal number order: 3 becomes "K03" and "f03", which sort
    // before "K10" and "f10". That holds up to 100 files; a "K100" would sort before "K11".
    void addFiles(int count)
    {
        for (int i = 0; i < count; ++i)
            insertRow(QStringLiteral("TBX_File"),
                      {{QStringLiteral("MID"), QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0'))},
                       {QStringLiteral("cFileName"), QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0'))}});
    }
    // The values of one column of the loaded page, in its order.
    QStringList column(const QString &name)
    {
        QStringList values;
        const int field = query.fieldIndex(name);
        for (int row = 0; row < query.recordCount(); ++row)
            values << query.value(row, field).toString();
        return values;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // load the column is still read, so the caller's comparison fails as well.
    QStringList pageKeys(Kind kind, int page, const QString &name = QStringLiteral("MID"))
    {
        EXPECT_TRUE(pager.BuildPagedSelect(kind, query, page)) << query.errorText().toStdString();
        return column(name);
    }
    void showPage(int page)
    {
        ASSERT_TRUE(pager.BuildPagedSelect(Kind::Files, query, page)) << query.errorText().toStdString();
        ASSERT_TRUE(query.isActive());
    }

    // Small page sizes keep the expected pages short: 10 files, 2 sheets, 2 four-grid rows.
    // Members are initialised in declaration order, so the sizes must stand before variables,
    // variables before pager, and query before grid, each of which is built from the one before
    // it.
    int files = 10;
    int sheets = 2;
    int fourGrid = 2;
    BrowseVariables variables{files, sheets, fourGrid};
    BrowsePager pager{variables};
    ClientDataSet query;
    DataSetBrowseGrid grid{query, [this](int page) { showPage(page); }};
    std::unique_ptr<BrowseSearch> searchOf;
    BrowseSearch &search() { return *searchOf; }
    QStringList warnings;
    QStringList errors;
};

// The sheets S01 to S05; S01 with a style picture, a product picture, a four-grid picture,
// an audited size drawing ("Spec"), an issued work-up drawing and an accessory picture.
class SheetPagingTest : public BrowsePagingTest
{
protected:
    void SetUp() override
    {
        BrowsePagingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // S04 is the only sheet of type "Old", so the filter for "New" set below leaves S01, S02,
        // S03 and S05.
        for (int i = 1; i <= 5; ++i)
            insertRow(QStringLiteral("JqTemplete"),
                      {{QStringLiteral("MID"), QStringLiteral("S0%1").arg(i)},
                       {QStringLiteral("cTempleteNo"), QStringLiteral("T%1").arg(i)},
                       {QStringLiteral("cType"), i == 4 ? QStringLiteral("Old") : QStringLiteral("New")},
                       {QStringLiteral("cCompStyleNo"), QStringLiteral("ST%1").arg(i)}});
        // Shares the style number ST1 with S01; that is the link by which the style's picture P1
        // reaches the sheet.
        insertRow(QStringLiteral("JqBasicStyle"), {{QStringLiteral("MID"), QStringLiteral("B1")},
                                                   {QStringLiteral("cCompStyleNo"), QStringLiteral("ST1")}});
        const auto picture = [this](const QString &mid, const QString &lid, const QString &type) {
            insertRow(QStringLiteral("jqerppictur.JqPicture"),
                      {{QStringLiteral("MID"), mid},
                       {QStringLiteral("LID"), lid},
                       {QStringLiteral("cFileType"), type},
                       {QStringLiteral("cPictureName"), mid + QStringLiteral(".jpg")}});
        };
        // Three pictures with three different owners: P1 hangs on the style B1, P2 directly on the
        // sheet S01, and P3 on TP1, which in turn belongs to S01. The tests can thus tell by the
        // key which path a list has joined.
        picture(QStringLiteral("P1"), QStringLiteral("B1"), QStringLiteral("Plate"));
        picture(QStringLiteral("P2"), QStringLiteral("S01"), QStringLiteral("Product"));
        picture(QStringLiteral("P3"), QStringLiteral("TP1"), QStringLiteral("Product"));
        insertRow(QStringLiteral("JqTempletPic"), {{QStringLiteral("MID"), QStringLiteral("TP1")},
                                                   {QStringLiteral("LID"), QStringLiteral("S01")},
                                                   {QStringLiteral("cPicCode"), QStringLiteral("Product")}});
        const auto drawing = [this](const QString &mid, const QString &sheet, const QString &fileType,
                                    const QString &type, const QString &auditMan, int issued) {
            insertRow(QStringLiteral("TBX_File"),
                      {{QStringLiteral("MID"), mid},
                       {QStringLiteral("LID"), sheet},
                       {QStringLiteral("cFileType"), fileType},
                       {QStringLiteral("cType"), type},
                       {QStringLiteral("cFileName"), mid + QStringLiteral(".qod")},
                       {QStringLiteral("cAuditMan"), auditMan},
                       {QStringLiteral("bIssuanced"), issued}});
        };
        // The audit name and the issued flag decide the state the sheet list reports: D1 has an
        // auditor and gives "Audit", W1 is issued and gives "Issue", D2 has neither and gives
        // "InProcess".
        drawing(QStringLiteral("D1"), QStringLiteral("S01"), QStringLiteral("Spec"), QStringLiteral("Draw"),
                QStringLiteral("boss"), 0);
        drawing(QStringLiteral("W1"), QStringLiteral("S01"), QStringLiteral("WorkUp"), QStringLiteral("Draw"),
                QString(), 1);
        drawing(QStringLiteral("A1"), QStringLiteral("S01"), QStringLiteral("AccessoryPic"),
                QStringLiteral("Pic"), QString(), 0);
        drawing(QStringLiteral("D2"), QStringLiteral("S02"), QStringLiteral("Spec"), QStringLiteral("Draw"),
                QString(), 0);
        variables.SheetColumnList =
            QStringLiteral("a.MID, a.cTempleteNo, ") + PagedFileQuery::BaseSheetJoinColumns;
        // This filter names its column without an alias, while the four-grid filter below uses the
        // alias a. The tests load both kinds with these forms.
        variables.SheetFilterSql = {QStringLiteral("AND cType = :kind"),
                                    {{QStringLiteral("kind"), QStringLiteral("New")}}};
        variables.FourGridFilterSql = {QStringLiteral("AND a.cType = :kind"),
                                       {{QStringLiteral("kind"), QStringLiteral("New")}}};
    }
};

// Records what a restore shows, one line per control call.
class RecordingStateView final : public BrowseStateView
{
public:
    void setOwnDataBox(bool visible, bool ticked) override
    {
        calls << QStringLiteral("own %1 %2").arg(visible).arg(ticked);
    }
    void showTab(int index) override { calls << QStringLiteral("tab %1").arg(index); }
    // Writes the item texts as the page selector would list them, so three pages with the second
    // selected become "pages 1/3,2/3,3/3 1". The selected index counts from 0.
    void setPageCount(int pageCount, int selected) override
    {
        QStringList items;
        for (int page = 1; page <= pageCount; ++page)
            items << PageListModel::itemText(page, pageCount);
        calls << QStringLiteral("pages %1 %2").arg(items.join(u',')).arg(selected);
    }
    void setViewMode(int mode) override { calls << QStringLiteral("view %1").arg(mode); }
    void setQueryTypePage(int page) override { calls << QStringLiteral("query %1").arg(page); }
    void setRadioGroup(bool visible, bool enabled, int index) override
    {
        calls << QStringLiteral("radio %1 %2 %3").arg(visible).arg(enabled).arg(index);
    }
    void setNavigationCaption(const QString &name, const QString &caption) override
    {
        calls << QStringLiteral("caption %1=%2").arg(name, caption);
    }
    void selectLink(int index) override { calls << QStringLiteral("link %1").arg(index); }

    QStringList calls;
};

// Page 1 holds S01, which has a row for each join, and S02, which has only an unaudited size
// drawing. A missing join must give empty values instead of dropping the sheet; only the work-up
// state is filled without a drawing, with "UnStart".
TEST_P(SheetPagingTest, SheetPageJoinsPicturesAndDrawingStates)
{
    variables.SheetFilterSql = {};
    ASSERT_TRUE(pager.BuildPagedSelect(Kind::Sheets, query, 1)) << query.errorText().toStdString();
    ASSERT_EQ(column(QStringLiteral("MID")), (QStringList{QStringLiteral("S01"), QStringLiteral("S02")}));
    const struct
    {
        const char *field;
        QString first;
        QString second;
    } expected[] = {
        {"TMID", QStringLiteral("P1"), QString()},
        {"cPictureName", QStringLiteral("P1.jpg"), QString()},
        {"TProductPicMID", QStringLiteral("P2"), QString()},
        {"cProductPicName", QStringLiteral("P2.jpg"), QString()},
        {"SpecMID", QStringLiteral("D1"), QStringLiteral("D2")},
        {"SpecName", QStringLiteral("D1.qod"), QStringLiteral("D2.qod")},
        {"SpecState", QStringLiteral("Audit"), QStringLiteral("InProcess")},
        {"WorkUpMID", QStringLiteral("W1"), QString()},
        {"WorkUpState", QStringLiteral("Issue"), QStringLiteral("UnStart")},
        {"AccessoryPicMID", QStringLiteral("A1"), QString()},
        {"AccessoryPicName", QStringLiteral("A1.qod"), QString()},
    };
    for (const auto &field : expected)
        EXPECT_EQ(column(QString::fromLatin1(field.field)), (QStringList{field.first, field.second}))
            << field.field;
}

// Four sheets pass the filter, so two pages of two exist. Page 3 adds nothing to the collected
// keys, which shows that a page past the end loads successfully and is empty.
TEST_P(SheetPagingTest, SheetAndFourGridPagesFollowTheKeysUnderTheFilter)
{
    for (Kind kind : {Kind::Sheets, Kind::FourGrid}) {
        QStringList paged;
        for (int page = 1; page <= 3; ++page)
            paged += pageKeys(kind, page);
        EXPECT_EQ(paged, (QStringList{QStringLiteral("S01"), QStringLiteral("S02"), QStringLiteral("S03"),
                                      QStringLiteral("S05")}))
            << static_cast<int>(kind);
        // Page 2 is read again after the count, because the count may change how the pager finds
        // the start of a page; the result must stay the same.
        EXPECT_EQ(pager.LoadPageCount(kind, query), 2);
        EXPECT_EQ(pageKeys(kind, 2), (QStringList{QStringLiteral("S03"), QStringLiteral("S05")}));
    }
    // The same sheet shows a different picture in the four-grid list: P3, reached through TP1, and
    // not P1 of the style. S02 has no such picture and still keeps its row.
    pager.BuildPagedSelect(Kind::FourGrid, query, 1);
    EXPECT_EQ(column(QStringLiteral("TMID")), (QStringList{QStringLiteral("P3"), QString()}));
    EXPECT_EQ(column(QStringLiteral("cTempleteNo")),
              (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
}

// Sheet numbers in both cases, shared by several sheets, empty, missing and with letters
// outside A to Z (which keep their case: "É1" comes before "é1" whatever their keys): the
// lists run in sheet-number order, equal numbers in key order, across pages cut inside a run
// of equal numbers, with the cuts of one pass, with remembered cuts and without any; locate
// finds the page of a row in that order.
TEST_P(SheetPagingTest, SheetListsRunInSheetNumberOrder)
{
    // With S01, S02, S03 and S05 from the fixture, 15 rows pass the filter, which makes 8 pages
    // with a single row on the last. M00 has the lowest of the new keys but a high number, so a
    // list sorted by key alone would put it in the wrong place.
    const struct
    {
        const char *key;
        QVariant number;
    } sheets[] = {
        {"M01", QStringLiteral("YB-0010")}, {"M02", QStringLiteral("yb-0002")},
        {"M03", QStringLiteral("YB-0001")}, {"M04", QVariant()},
        {"M05", QStringLiteral("yb-0001")}, {"M06", QStringLiteral("")},
        {"M07", QStringLiteral("YB-0002")}, {"M08", QStringLiteral("é1")},
        {"M09", QStringLiteral("É1")},      {"M10", QStringLiteral("YB-0001")},
        {"M00", QStringLiteral("YB-0003")},
    };
    for (const auto &sheet : sheets)
        insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QString::fromLatin1(sheet.key)},
                                                 {QStringLiteral("cTempleteNo"), sheet.number},
                                                 {QStringLiteral("cType"), QStringLiteral("New")}});
    // The missing number of M04 and the empty one of M06 count as equal and come first, in key
    // order. The run of "YB-0001" (M03, M05, M10) crosses from page 4 to page 5, and the run of
    // "YB-0002" (M02, M07) from page 5 to page 6, so a cut by number alone would lose or repeat
    // rows.
    const QList<QStringList> pages{
        {u"M04"_s, u"M06"_s}, {u"S01"_s, u"S02"_s}, {u"S03"_s, u"S05"_s}, {u"M03"_s, u"M05"_s},
        {u"M10"_s, u"M02"_s}, {u"M07"_s, u"M00"_s}, {u"M01"_s, u"M09"_s}, {u"M08"_s},
    };
    for (Kind kind : {Kind::Sheets, Kind::FourGrid}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The order of the three ways matters. The first starts with no cuts, the second lets the
        // page count run over the list, and the third changes nothing, so it pages with whatever
        // cuts the ways before it have left.
        const struct
        {
            const char *name;
            std::function<void()> cut;
        } ways[] = {
            {"skipped rows", [&] { variables.cuts(kind).clear(); }},
            {"one pass", [&] { EXPECT_EQ(pager.LoadPageCount(kind, query), 8); }},
            {"remembered while paging", [] {}},
        };
        for (const auto &way : ways) {
            way.cut();
            for (int page = 1; page <= 8; ++page)
                EXPECT_EQ(pageKeys(kind, page), pages.at(page - 1)) << way.name << " page " << page;
            EXPECT_TRUE(pageKeys(kind, 9).isEmpty()) << way.name;
        }
        // Jumps straight to the last page with no cuts, without having loaded the pages before it.
        variables.cuts(kind).clear();
        EXPECT_EQ(pageKeys(kind, 8), QStringList{u"M08"_s}) << "the last page without cuts";
    }
    // Locate: the page of a row, and of the first match in the list's order.
    variables.SheetFilterSqlAliased = {QStringLiteral("AND a.cType = :kind"),
                                       {{QStringLiteral("kind"), QStringLiteral("New")}}};
    EXPECT_EQ(pager.LoadPageCount(Kind::Sheets, query), 8);
    // Pages count from 1 here, and 0 means that the key does not exist. S04 fails the filter but
    // still gets the page where it would stand: five rows (M04, M06, S01, S02, S03) come before
    // T4, and 5 / 2 + 1 gives page 3.
    const struct
    {
        const char *key;
        int page;
    } located[] = {{"M04", 1}, {"M05", 4}, {"M10", 5}, {"M02", 5},
                   {"M09", 7}, {"M08", 8}, {"S04", 3}, {"none", 0}};
    for (const auto &row : located)
        EXPECT_EQ(search().pageOfKey(Kind::Sheets, QString::fromLatin1(row.key)), row.page) << row.key;
    ASSERT_TRUE(pager.BuildPagedSelect(Kind::Sheets, query, 1));
    // The fixture's own grid loads file pages, so sheets need a grid whose selector loads the
    // sheet kind into the same query.
    DataSetBrowseGrid sheetGrid(query,
                                [this](int page) { pager.BuildPagedSelect(Kind::Sheets, query, page); });
    sheetGrid.setPageCount(8);
    const struct
    {
        const char *text;
        QStringList matches; // each value once, in the list's order
        int page;            // from 0
        QStringList shown;
    } searches[] = {
        // Page 5 (M10, M02) with the matching row shown.
        {"yb-0002", {u"yb-0002"_s, u"YB-0002"_s}, 4, {u"M02"_s}},
        // M03, M05 and M10: page 4 (M03, M05), the spelling of M03 and M10 listed once.
        {"yb-0001", {u"YB-0001"_s, u"yb-0001"_s}, 3, {u"M03"_s, u"M05"_s}},
    };
    for (const auto &each : searches) {
        // Puts the selector back on the first page, so that the page found by one search cannot
        // make the next one pass.
        sheetGrid.choosePage(0);
        search().FindRecordInPages(Kind::Sheets, sheetGrid, true, QString::fromLatin1(each.text),
                                   QStringLiteral("cTempleteNo"));
        EXPECT_EQ(variables.MatchList(Kind::Sheets), each.matches) << each.text;
        EXPECT_EQ(sheetGrid.selectedPageItem(), each.page) << each.text;
        EXPECT_EQ(column(QStringLiteral("MID")), each.shown) << each.text;
    }
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST(BrowseVariablesTest, AliasPrefixesComeOffTheSearchAndFourGridFilters)
{
    // Only a whole alias is removed, in either case of the letter. In "cData.x" the "a." ends a
    // longer name and stays, so a plain text replacement would break the statement.
    EXPECT_EQ(
        PagedFileQuery::withoutAlias(QStringLiteral("AND a.cType = :t AND A.cMaker = :m AND cData.x = 1")),
        QStringLiteral("AND cType = :t AND cMaker = :m AND cData.x = 1"));
    // The variables keep reading these integers after construction: setting fourGrid to 12 below
    // changes the page size at once. A size of 0 falls back to the default. The integers must
    // therefore outlive the variables.
    int files = 0, sheets = 7, fourGrid = 30;
    BrowseVariables variables(files, sheets, fourGrid);
    variables.SheetFilterSqlAliased = {QStringLiteral("AND a.cType = :t"), {}};
    variables.FourGridFilterSql = {QStringLiteral("AND a.cMaker = :m"), {}};
    EXPECT_EQ(variables.searchFilter(Kind::Sheets).sql, QStringLiteral("AND cType = :t"));
    EXPECT_EQ(variables.list(Kind::FourGrid).filter.sql, QStringLiteral("AND cMaker = :m"));
    EXPECT_EQ(variables.pageSize(Kind::Files), PagedFileQuery::DefaultPageSize);
    EXPECT_EQ(variables.pageSize(Kind::Sheets), 7);
    fourGrid = 12;
    EXPECT_EQ(variables.pageSize(Kind::FourGrid), 12);
}

// The handler must run once per load and not once per row: page 1 brings ten rows but one call,
// and next brings the second. Page 3 adds one more call and holds the last 5 of the 25 files.
TEST_P(BrowsePagingTest, PageHandlerRunsOnceAfterTheLoadAndOnEveryMove)
{
    addFiles(25);
    variables.FileColumnList = QStringLiteral("MID, cFileName");
    int calls = 0;
    pager.setPageHandler(Kind::Files, [&calls](ClientDataSet &) { ++calls; });
    showPage(1);
    EXPECT_EQ(calls, 1);
    query.next();
    EXPECT_EQ(calls, 2);
    showPage(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(column(QStringLiteral("MID")).size(), 5);
}

TEST_P(BrowsePagingTest, SearchMovesToThePageOfTheFirstMatchAndStepsThroughTheMatches)
{
    addFiles(45);
    variables.FileColumnList = QStringLiteral("MID, cFileName");
    const QString name = QStringLiteral("cFileName");
    grid.setPageCount(pager.LoadPageCount(Kind::Files, query));
    ASSERT_EQ(grid.pageItemCount(), 5);
    showPage(1);

    // "f3" matches f30 to f39 but not f03. These ten files fill the fourth page of ten, which is
    // item 3 because the selector counts from 0.
    search().FindRecordInPages(Kind::Files, grid, true, QStringLiteral("f3"), name);
    QStringList thirties;
    for (int i = 30; i < 40; ++i)
        thirties << QStringLiteral("f%1").arg(i);
    EXPECT_EQ(variables.MatchList(Kind::Files), thirties);
    EXPECT_EQ(grid.selectedPageItem(), 3);
    EXPECT_EQ(grid.shownCount(), 10);
    EXPECT_EQ(variables.MatchPosition(Kind::Files), 0);

    // The flag chooses the direction, true being backwards. The position stops at both ends and
    // does not wrap round: it stays at 0 here and at 9 below, the last of ten matches.
    search().FindNextMatch(Kind::Files, true, grid, name);
    EXPECT_EQ(variables.MatchPosition(Kind::Files), 0) << "backwards from the first match";
    search().FindNextMatch(Kind::Files, false, grid, name);
    EXPECT_EQ(variables.MatchPosition(Kind::Files), 1);
    EXPECT_EQ(grid.firstShownText(name), QStringLiteral("f31"));
    EXPECT_EQ(grid.selectedPageItem(), 3);
    // MatchPosition returns a reference, so the test can jump to the last match without stepping
    // there.
    variables.MatchPosition(Kind::Files) = 9;
    search().FindNextMatch(Kind::Files, false, grid, name);
    EXPECT_EQ(variables.MatchPosition(Kind::Files), 9) << "forwards from the last match";

    // A match on the loaded page keeps the page; a new search resets the positions.
    variables.MatchPosition(Kind::Sheets) = 4;
    // The search text is trimmed and compared without regard to case, so " F35 " finds f35. The
    // position of the sheets is set to 4 beforehand to show that a search over files resets the
    // other kinds too.
    search().FindRecordInPages(Kind::Files, grid, true, QStringLiteral(" F35 "), name);
    EXPECT_EQ(grid.selectedPageItem(), 3);
    EXPECT_EQ(grid.firstShownText(name), QStringLiteral("f35"));
    EXPECT_EQ(variables.MatchPosition(Kind::Sheets), 0);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(BrowsePagingTest, SearchWithoutMatchWarnsAndKeepsThePage)
{
    addFiles(45);
    variables.FileColumnList = QStringLiteral("MID, cFileName");
    grid.setPageCount(pager.LoadPageCount(Kind::Files, query));
    showPage(2);
    // The pager counts pages from 1 and the selector from 0, so both calls mean the second page.
    // The failed search must leave the selector there and the match list empty.
    grid.choosePage(1);
    search().FindRecordInPages(Kind::Files, grid, true, QStringLiteral("nowhere"),
                               QStringLiteral("cFileName"));
    EXPECT_EQ(warnings, QStringList{SysMgr().Text(BrowseSearch::NotFoundText)});
    EXPECT_FALSE(warnings.first().isEmpty());
    EXPECT_EQ(grid.selectedPageItem(), 1);
    EXPECT_TRUE(variables.MatchList(Kind::Files).isEmpty());

    // A column that is not a plain name runs no statement.
    warnings.clear();
    // Neither list gets an entry, so these calls end before both the "not found" message and a
    // database error could be reported.
    for (const QString &column : {QStringLiteral("cFileName) OR (1=1"), QStringLiteral("1x"), QString()})
        search().FindRecordInPages(Kind::Files, grid, true, QStringLiteral("f"), column);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(SheetPagingTest, SearchOfSheetsRunsUnderTheirFilterWithoutAlias)
{
    variables.SheetFilterSqlAliased = {QStringLiteral("AND a.cType = :kind"),
                                       {{QStringLiteral("kind"), QStringLiteral("New")}}};
    ASSERT_TRUE(pager.BuildPagedSelect(Kind::Sheets, query, 1));
    DataSetBrowseGrid sheetGrid(query,
                                [this](int page) { pager.BuildPagedSelect(Kind::Sheets, query, page); });
    sheetGrid.setPageCount(2);
    // The search has to show single rows while the card view is in multi-select. Both are switched
    // on here to check below that the mode is restored once the row has been found.
    sheetGrid.setCardView(true);
    sheetGrid.setMultiSelect(true);
    search().FindRecordInPages(Kind::Sheets, sheetGrid, true, QStringLiteral("T"),
                               QStringLiteral("cTempleteNo"));
    EXPECT_EQ(variables.MatchList(Kind::Sheets), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"),
                                                              QStringLiteral("T3"), QStringLiteral("T5")}));
    // With false as third argument the earlier match list is kept: T5 is found at position 3 of
    // T1, T2, T3, T5. A rebuilt list would hold T5 alone, at position 0. Its page is the second,
    // item 1.
    search().FindRecordInPages(Kind::Sheets, sheetGrid, false, QStringLiteral("T5"),
                               QStringLiteral("cTempleteNo"));
    EXPECT_EQ(sheetGrid.selectedPageItem(), 1);
    EXPECT_EQ(variables.MatchPosition(Kind::Sheets), 3);
    EXPECT_TRUE(sheetGrid.multiSelect()) << "the card view's multi-select comes back";
    search().FindRecordInPages(Kind::Sheets, sheetGrid, false, QStringLiteral("T4"),
                               QStringLiteral("cTempleteNo"));
    EXPECT_EQ(warnings.size(), 1) << "T4 is outside the filter";
    EXPECT_TRUE(errors.isEmpty());
}

// Saves one state per kind, restores it into a recording view and compares the calls in their
// exact order, so moving a call inside RestoreBrowseState makes this test fail.
TEST(BrowseStateTest, RestoreShowsTheSavedStateOfTheKind)
{
    int files = 20, sheets = 20, fourGrid = 20;
    BrowseVariables variables(files, sheets, fourGrid);
    EXPECT_FALSE(variables.shownBefore(Kind::Files));
    TPreviousFunctionState state;
    state.pageCount = 3;
    state.pageIndex = 1;
    state.ownDataVisible = true;
    state.ownDataTicked = true;
    // Pairs of control name and caption, separated by semicolons. "navMine=" has an empty caption
    // and must still be passed on, as a caption call with no text.
    state.navigationCaptions = QStringLiteral("navAll=All files;navMine=");
    state.viewMode = 1;
    state.radioIndex = 2;
    state.tabIndex = 1;
    state.linkIndex = 2;
    state.queryTypePage = 0;
    const struct
    {
        Kind kind;
        TPreviousFunctionState state;
        QStringList calls;
    } cases[] = {
        {Kind::Files,
         state,
         {QStringLiteral("own 1 1"), QStringLiteral("tab 1"), QStringLiteral("pages 1/3,2/3,3/3 1"),
          QStringLiteral("view 1"), QStringLiteral("query 0"), QStringLiteral("radio 1 0 2"),
          QStringLiteral("caption navAll=All files"), QStringLiteral("caption navMine="),
          QStringLiteral("link 2")}},
        {Kind::Sheets,
         [&] {
             // Page index 3 lies outside the three pages, 0 to 2, and is shown as -1, no
             // selection. Query page 1 turns the radio group from visible and disabled into hidden
             // and enabled, and without captions no caption call is made.
             TPreviousFunctionState other = state;
             other.pageIndex = 3;
             other.queryTypePage = 1;
             other.linkIndex = 0;
             other.navigationCaptions.clear();
             other.viewMode = 0;
             return other;
         }(),
         {QStringLiteral("own 1 1"), QStringLiteral("tab 1"), QStringLiteral("pages 1/3,2/3,3/3 -1"),
          QStringLiteral("view 0"), QStringLiteral("query 1"), QStringLiteral("radio 0 1 2"),
          QStringLiteral("link 0")}},
        {Kind::FourGrid,
         [&] {
             // A tab index of -1 leaves out the tab call. For this state only the own-data box and
             // the page list are restored; there are no view, query, radio, caption or link calls.
             TPreviousFunctionState four = state;
             four.tabIndex = -1;
             four.viewMode = -1;
             return four;
         }(),
         {QStringLiteral("own 1 1"), QStringLiteral("pages 1/3,2/3,3/3 1")}},
    };
    for (const auto &testCase : cases) {
        variables.SaveBrowseState(testCase.kind, testCase.state);
        EXPECT_TRUE(variables.shownBefore(testCase.kind));
        // A new view for each case, because its list of calls only grows. The variables are
        // shared, so a kind that overwrote another's state could be noticed.
        RecordingStateView view;
        view.RestoreBrowseState(variables, testCase.kind);
        EXPECT_EQ(view.calls, testCase.calls) << static_cast<int>(testCase.kind);
    }
}

// Parameterised tests run only for suites that are instantiated, so the derived fixture needs its
// own line and does not inherit the one of its base.
QELVO_BACKEND_TESTS(BrowsePagingTest);
QELVO_BACKEND_TESTS(SheetPagingTest);

} // namespace
