/*
 * Checks the row filters of the browser by running them on the database and comparing the counts
 * with the demo tables the rows were made from. Each filter is a piece of SQL with its parameters,
 * which the fixture appends to a plain count query; the expected number comes from a predicate
 * over the demo groups that states the same rule in C++. The last two tests run whole statements
 * instead, for the category tree and for past messages.
 */
#include "BrowserDemoTest.h"
#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "platform/ado/Connection.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qelvo::db::DemoBrowserRows;

namespace {

class BrowserFiltersDbTest : public BrowserDemoTest
{
protected:
    void SetUp() override
    {
        BrowserDemoTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The filters are built on the queries, so these come first; the member order below also
        // has the filters destroyed before them.
        queriesOf = std::make_unique<BrowserQueries>(connection());
        filtersOf = std::make_unique<BrowserFilters>(*queriesOf, u"u1"_s);
    }
    int countFiles(const SqlFragment &filter)
    {
        // The fragment follows WHERE 1=1, so it must be empty or bring its own leading AND. A
        // failed query gives an invalid value, which fails the test here instead of passing as a
        // count of 0.
        const QVariant rows = connection().scalar(u"SELECT COUNT(*) FROM TBX_File WHERE 1=1 "_s + filter.sql,
                                                  filter.parameters);
        EXPECT_TRUE(rows.isValid()) << connection().errorText().toStdString();
        return rows.toInt();
    }
    int countSheets(const SqlFragment &plain)
    {
        const QVariant rows = connection().scalar(u"SELECT COUNT(*) FROM JqTemplete WHERE 1=1 "_s + plain.sql,
                                                  plain.parameters);
        EXPECT_TRUE(rows.isValid()) << connection().errorText().toStdString();
        return rows.toInt();
    }
    // The rule all file links share: made by u1, not in the Draw state, and of one of the given
    // types.
    static bool u1Stored(const FileGroup &group, const QStringList &extensions)
    {
        return QLatin1String(group.maker) == "u1"_L1 && group.state != FileState::Draw &&
               extensions.contains(QLatin1String(group.extension));
    }
    // Counts today as the first day: 1 means day 0 only, 3 means days 0, -1 and -2. Either the
    // making or the last change is enough, and days in the future do not count.
    static bool within(const FileGroup &group, int days)
    {
        return (group.madeDay <= 0 && group.madeDay > -days) ||
               (group.modifiedDay <= 0 && group.modifiedDay > -days);
    }

    std::unique_ptr<BrowserQueries> queriesOf;
    std::unique_ptr<BrowserFilters> filtersOf;
    // Taken from the demo tables and not from the database, so it can be set before SetUp runs.
    QStringList u1Types = enabledExtensions(u"u1"_s);
};

TEST_P(BrowserFiltersDbTest, FileLinksByCase)
{
    struct BrowserFiltersDbCase
    {
        int link;
        int caption;
        std::function<bool(const FileGroup &)> pick;
    };
    const QStringList types = u1Types;
    const auto stored = [types](const FileGroup &g) { return u1Stored(g, types); };
    // Links 0, 1 and 2 give the same rows, 4 to 6 narrow them to 1, 3 and 7 days, and 10 and 11 to
    // one state. The day links carry another group caption than the rest.
    const QList<BrowserFiltersDbCase> cases{
        {0, 188, stored},
        {1, 188, stored},
        {2, 188, stored},
        {4, 189, [&](const FileGroup &g) { return stored(g) && within(g, 1); }},
        {5, 189, [&](const FileGroup &g) { return stored(g) && within(g, 3); }},
        {6, 189, [&](const FileGroup &g) { return stored(g) && within(g, 7); }},
        {10, 188, [&](const FileGroup &g) { return stored(g) && g.state == FileState::Exception; }},
        {11, 188, [&](const FileGroup &g) { return stored(g) && g.state == FileState::Grading; }},
    };
    for (const BrowserFiltersDbCase &c : cases) {
        const auto filter = filtersOf->fileLink(c.link, u1Types, false);
        ASSERT_TRUE(filter.has_value()) << c.link << filtersOf->errorText().toStdString();
        EXPECT_EQ(filter->groupCaption, c.caption) << c.link;
        EXPECT_EQ(countFiles(filter->filter), demoFiles(c.pick)) << "link " << c.link;
        // Without this, a filter that finds nothing would agree with a predicate that picks
        // nothing.
        EXPECT_GT(countFiles(filter->filter), 0) << "link " << c.link;
    }
    // The link is already limited to the user's files, so the flag must not change the count.
    const auto owned = filtersOf->fileLink(11, u1Types, true);
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(countFiles(owned->filter), demoFiles(cases.last().pick)) << "own-data box on link 11";
    // These two links have no filter and give an empty optional, which a caller must check before
    // reading it.
    EXPECT_FALSE(filtersOf->fileLink(8, u1Types, false).has_value());
    EXPECT_FALSE(filtersOf->fileLink(9, u1Types, false).has_value());
}

TEST_P(BrowserFiltersDbTest, UntickedTypesDropTheirRows)
{
    const auto all = filtersOf->fileLink(0, u1Types, false);
    const auto patternsOnly = filtersOf->fileLink(0, {u".prj"_s}, false);
    const auto nothingTicked = filtersOf->fileLink(0, {}, false);
    ASSERT_TRUE(all && patternsOnly && nothingTicked);
    EXPECT_EQ(countFiles(patternsOnly->filter),
              demoFiles([this](const FileGroup &g) { return u1Stored(g, {u".prj"_s}); }));
    EXPECT_LT(countFiles(patternsOnly->filter), countFiles(all->filter));
    // An empty list of types therefore means no limit by type, not zero rows.
    EXPECT_EQ(countFiles(nothingTicked->filter), countFiles(all->filter))
        << "no ticked item adds no condition";
}

TEST_P(BrowserFiltersDbTest, SheetsOfAUserWithoutTheRightsToSeeAll)
{
    BrowserFilters ofU2(*queriesOf, u"u2"_s);
    const auto own = ofU2.sheetLink(0, false, false);
    ASSERT_TRUE(own.has_value());
    // The same condition comes in two forms: aliased puts a. before the columns, for a query that
    // names the table a, and plain leaves it out, as the count query here needs.
    EXPECT_TRUE(own->aliased.sql.contains(u"a.cMaker"_s));
    EXPECT_FALSE(own->plain.sql.contains(u"a."_s));
    EXPECT_EQ(countSheets(own->plain), demoSheets([](const SheetGroup &g) {
                  return QLatin1String(g.maker) == "u2"_L1 || QLatin1String(g.patternMaster) == "u2"_L1;
              }));
    // With the second argument true the limit to the user's own sheets falls away and every demo
    // sheet counts.
    const auto all = ofU2.sheetLink(0, true, false);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(countSheets(all->plain), demoSheets([](const SheetGroup &) { return true; }));
    const auto today = ofU2.sheetLink(4, false, true);
    ASSERT_TRUE(today.has_value());
    EXPECT_EQ(today->groupCaption, 189);
    // The day must bind both halves of the ownership test: an older sheet that has u2 only as
    // pattern master must stay out.
    EXPECT_EQ(countSheets(today->plain), demoSheets([](const SheetGroup &g) {
                  return g.madeDay == 0 &&
                         (QLatin1String(g.maker) == "u2"_L1 || QLatin1String(g.patternMaster) == "u2"_L1);
              }));
}

TEST_P(BrowserFiltersDbTest, CategoriesStartFromTheLastLinkAndHostileTextsSelectNothing)
{
    const auto first = filtersOf->sheetCategory(true, u"上衣"_s, QString());
    // Replaces the first category instead of narrowing it. When a series is given, the rows are
    // expected by series alone.
    const auto second = filtersOf->sheetCategory(true, u"裤子"_s, u"短裤"_s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(countSheets(first->plain),
              demoSheets([](const SheetGroup &g) { return QString::fromUtf8(g.styleClass) == u"上衣"_s; }));
    EXPECT_EQ(countSheets(second->plain),
              demoSheets([](const SheetGroup &g) { return QString::fromUtf8(g.series) == u"短裤"_s; }));
    // These texts must be compared as plain values. Put into the SQL, the first would make the
    // condition true for all rows, and "%" would match everything in a LIKE. Each is tried as a
    // category and as a user name.
    for (const QString &hostile : {u"' OR '1'='1"_s, u"%"_s, u"上衣' --"_s, u"\"x\""_s}) {
        const auto sheets = filtersOf->sheetCategory(true, hostile, QString());
        ASSERT_TRUE(sheets.has_value());
        EXPECT_EQ(countSheets(sheets->plain), 0) << hostile.toStdString();
        BrowserFilters hostileUser(*queriesOf, hostile);
        const auto own = hostileUser.sheetLink(0, false, false);
        ASSERT_TRUE(own.has_value());
        EXPECT_EQ(countSheets(own->plain), 0) << hostile.toStdString();
        const auto files = hostileUser.fileLink(0, u1Types, false);
        ASSERT_TRUE(files.has_value());
        EXPECT_EQ(countFiles(files->filter), 0) << hostile.toStdString();
    }
    const auto link = filtersOf->fileLink(0, u1Types, false);
    ASSERT_TRUE(link.has_value());
    // Unlike the sheet category, this one takes the filter of the last link as an argument to
    // start from.
    const auto byClass = filtersOf->fileCategory(link->filter, u"上衣"_s, QString());
    ASSERT_TRUE(byClass.has_value());
    EXPECT_EQ(countFiles(byClass->filter), 0) << "no demo file carries a class";
}

TEST_P(BrowserFiltersDbTest, CategoryTreeHoldsEveryRowBelowTheStyleRoot)
{
    ClientDataSet tree;
    tree.setConnection(&connection());
    ASSERT_TRUE(tree.open(BrowserFilters::categoryTreeStatement(), QVariantMap{{u"rootName"_s, u"款式"_s}}))
        << tree.errorText().toStdString();
    QStringList names;
    for (int row = 0; row < tree.recordCount(); ++row)
        names << tree.value(row, tree.fieldIndex(u"cTypeName"_s)).toString();
    QStringList expected;
    // Follows the parents of each category upward and expects it when the chain reaches the root,
    // so a category two levels below takes two rounds. The root itself is not expected through its
    // children. The chain ends when a parent is null or is not found in the table.
    for (const Category &category : categories())
        for (const char *parent = category.parent; parent;) {
            if (QString::fromUtf8(parent) == u"款式"_s) {
                expected << QString::fromUtf8(category.name);
                break;
            }
            const char *next = nullptr;
            for (const Category &up : categories())
                if (qstrcmp(up.name, parent) == 0)
                    next = up.parent;
            parent = next;
        }
    // The order of the rows is not part of the check, but a row returned twice would still show.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_P(BrowserFiltersDbTest, PastMessagesByItem)
{
    // The day comes from the database server's clock and is handed to the filter, which has no
    // date of its own here.
    const QDate today = connection().serverTime().date();
    for (int tag : {0, 1, 2}) {
        const SqlFragment messages = BrowserFilters::pastMessages(tag, u"Plate"_s, u"u1"_s, today);
        ClientDataSet rows;
        rows.setConnection(&connection());
        ASSERT_TRUE(rows.open(messages.sql, messages.parameters)) << rows.errorText().toStdString();
        // Past means before today, so day 0 is left out: tag 1 takes days -1 to -3 and tag 2 days
        // -1 to -7, unlike within(), where 3 days are 0 to -2. Tag 0 uses a span wide enough to
        // act as no limit.
        const int days = tag == 0 ? 100000 : tag == 1 ? 3 : 7;
        EXPECT_EQ(rows.recordCount(), demoMessages([days](const MessageGroup &g) {
                      return QLatin1String(g.receiver) == "u1"_L1 && QLatin1String(g.side) == "Plate"_L1 &&
                             g.madeDay < 0 && g.madeDay >= -days;
                  }))
            << "tag " << tag;
    }
}

QELVO_BACKEND_TESTS(BrowserFiltersDbTest);

} // namespace
