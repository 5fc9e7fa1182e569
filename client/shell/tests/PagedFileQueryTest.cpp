#include "PagedFileQuery.h"
#include "PageCuts.h"
#include "ShellSchema.h"
#include <algorithm>
#include <memory>

#include <QSqlQuery>
#include <QUuid>

using namespace qelvo::dbtest;
using namespace Qt::Literals::StringLiterals;

namespace {

class PagedFileQueryTest : public BackendTest
{
protected:
    void setUpDatabase() override
    {
        QFile paging(QStringLiteral(QELVO_SCHEMA_DIR "/main-014-browse-paging.sql"));
        ASSERT_TRUE(paging.open(QIODevice::ReadOnly));
        createSchema(ShellSchemaText() + QString::fromUtf8(paging.readAll()));
    }

    // Keys in both cases, some after signs that sort between the two cases byte by byte
    // ("a_" sorts before "AB" without case, after it byte by byte), so that a cut taken in
    // another order than the key's own starts a page at the wrong row.
    void addFiles(int count)
    {
        const QStringList prefixes{QString(), QStringLiteral("a_"), QStringLiteral("AB"),
                                   QStringLiteral("a["), QStringLiteral("Ab")};
        ASSERT_TRUE(connection().beginTransaction());
        for (int i = 0; i < count; ++i) {
            const QString guid = QUuid::createUuid().toString();
            const QString key = prefixes.at(i % prefixes.size()) + (i % 2 ? guid.toUpper() : guid.toLower());
            ASSERT_EQ(connection().execute(
                          QStringLiteral("INSERT INTO TBX_File (MID, cFileName, cType) "
                                         "VALUES (?, ?, ?)"),
                          QVariantList{key, QStringLiteral("f%1").arg(i),
                                       i % 3 == 0 ? QStringLiteral("Draw") : QStringLiteral("Plate")}),
                      1);
        }
        ASSERT_TRUE(connection().commit());
    }

    QStringList keys(const QString &sql, const QVariantMap &parameters)
    {
        QStringList keys;
        const std::unique_ptr<QSqlQuery> query = connection().select(sql, parameters);
        EXPECT_NE(query, nullptr) << connection().errorText().toStdString();
        if (!query)
            return keys;
        while (query->next())
            keys << query->value(0).toString();
        query->finish();
        return keys;
    }

    QStringList page(const SqlFragment &filter, int pageSize, int number, const PageCuts *cuts = nullptr)
    {
        const PagedFileQuery::Statement statement = PagedFileQuery::BuildPagedSelect(
            connection().dialect(),
            {PagedFileQuery::Kind::Files, QStringLiteral("MID, cFileName"), filter, pageSize}, number, cuts);
        return keys(statement.sql, statement.parameters);
    }

    // The two ways a list is counted where the database counts per key prefix (elsewhere
    // both number the rows): numbered, as short lists are, and per prefix, as long lists are,
    // with prefixes of a few rows.
    struct Counting
    {
        const char *name;
        PageCuts::PrefixCounting settings;
    };
    static constexpr Counting Countings[] = {{"numbered", {}}, {"per prefix", {8000, 5, 0}}};

    // The cuts of a loaded list, some fifty spread over it, have exactly as many rows of the
    // list before them as they say.
    void expectCutsCountTheRowsBefore(const PageCuts &cuts, const SqlFragment &filter, int pageSize,
                                      qlonglong rows)
    {
        constexpr PagedFileQuery::Kind files = PagedFileQuery::Kind::Files;
        const qlonglong step = std::max<qlonglong>(1, rows / 50);
        for (qlonglong before = 1; before < rows; before += step) {
            const PageCuts::Cut cut = cuts.nearest(files, filter, pageSize, before);
            if (cut.rows == 0)
                continue;
            QVariantMap values = filter.parameters;
            const QString after =
                PageCuts::afterCut(connection().dialect(), files, cut, u"cutSort"_s, u"cutKey"_s, values);
            EXPECT_EQ(connection()
                          .scalar(u"SELECT COUNT(*) FROM TBX_File WHERE 1=1 "_s + filter.sql +
                                      u" AND NOT "_s + after,
                                  values)
                          .toLongLong(),
                      cut.rows)
                << cut.key.toStdString();
        }
    }
};

// Every way of finding the skipped key gives the same pages: stepping over the skipped
// rows, the cuts of one pass (numbered or per key prefix), cuts remembered from a few pages,
// and cuts of another list.
TEST_P(PagedFileQueryTest, PagesTogetherEqualTheUnpagedQuery)
{
    addFiles(10000);
    const SqlFragment filters[] = {
        {QString(), {}},
        {QStringLiteral("AND cType <> :draw"), {{QStringLiteral("draw"), QStringLiteral("Draw")}}},
    };
    constexpr PagedFileQuery::Kind files = PagedFileQuery::Kind::Files;
    constexpr int pageSize = 500;
    for (const SqlFragment &filter : filters) {
        const QStringList all = keys(QStringLiteral("SELECT MID FROM TBX_File WHERE 1=1 ") + filter.sql +
                                         QStringLiteral(" ORDER BY MID"),
                                     filter.parameters);
        ASSERT_FALSE(all.isEmpty());
        const int pages = (static_cast<int>(all.size()) + pageSize - 1) / pageSize;

        PageCuts loaded;
        PageCuts perPrefix(Countings[1].settings);
        for (PageCuts *cuts : {&loaded, &perPrefix}) {
            ASSERT_EQ(cuts->load(connection(), files, filter, pageSize), all.size());
            EXPECT_EQ(cuts->rowCount(files, filter, pageSize), all.size());
            EXPECT_EQ(cuts->rowCount(files, filter, pageSize + 1), -1);
            EXPECT_EQ(cuts->rowCount(PagedFileQuery::Kind::Sheets, filter, pageSize), -1);
            expectCutsCountTheRowsBefore(*cuts, filter, pageSize, all.size());
            // A key's page is found from the last cut at or before it.
            for (const qsizetype row : {qsizetype(0), qsizetype(pageSize - 1), qsizetype(pageSize),
                                        all.size() / 2, all.size() - 1}) {
                EXPECT_EQ(cuts->below(files, filter, pageSize, QString(), all.at(row)).rows,
                          cuts->nearest(files, filter, pageSize, row).rows)
                    << all.at(row).toStdString();
            }
        }
        PageCuts remembered;
        for (int number : {3, 11}) {
            const QStringList rows = page(filter, pageSize, number);
            remembered.remember(files, filter, pageSize,
                                {qlonglong(number) * pageSize, QString(), rows.last()});
        }
        PageCuts otherList;
        otherList.load(connection(), files, {QStringLiteral("AND cType = 'Draw'"), {}}, pageSize);

        const struct
        {
            const char *name;
            const PageCuts *cuts;
        } ways[] = {{"skipped rows", nullptr},
                    {"one pass", &loaded},
                    {"one pass per prefix", &perPrefix},
                    {"remembered", &remembered},
                    {"another list", &otherList}};
        for (const auto &way : ways) {
            QStringList paged;
            for (int number = 1; number <= pages; ++number)
                paged += page(filter, pageSize, number, way.cuts);
            EXPECT_EQ(paged, all) << way.name << " " << filter.sql.toStdString();
            EXPECT_TRUE(page(filter, pageSize, pages + 1, way.cuts).isEmpty()) << way.name;
            EXPECT_TRUE(page(filter, pageSize, pages + 5, way.cuts).isEmpty()) << way.name;
        }
    }
}

// The count of one pass for lists that end before, on and after a page's last row, and
// the pages its cuts start.
TEST_P(PagedFileQueryTest, OnePassCountsEveryRowAndItsCutsStartThePages)
{
    addFiles(70);
    const QStringList all = keys(QStringLiteral("SELECT MID FROM TBX_File ORDER BY MID"), {});
    ASSERT_EQ(all.size(), 70);
    constexpr PagedFileQuery::Kind files = PagedFileQuery::Kind::Files;
    constexpr int pageSize = 20;
    for (const int rows : {0, 1, 19, 20, 21, 40, 70}) {
        const SqlFragment filter = rows == 0 ? SqlFragment{QStringLiteral("AND MID < :first"),
                                                           {{QStringLiteral("first"), all.first()}}}
                                             : SqlFragment{QStringLiteral("AND MID <= :last"),
                                                           {{QStringLiteral("last"), all.at(rows - 1)}}};
        for (const Counting &counting : Countings) {
            PageCuts cuts(counting.settings);
            EXPECT_EQ(cuts.load(connection(), files, filter, pageSize), rows) << rows << " " << counting.name;
            expectCutsCountTheRowsBefore(cuts, filter, pageSize, rows);
            for (int number = 1; number <= (rows + pageSize - 1) / pageSize + 1; ++number)
                EXPECT_EQ(page(filter, pageSize, number, &cuts),
                          all.mid(0, rows).mid((number - 1) * pageSize, pageSize))
                    << rows << " page " << number << " " << counting.name;
        }
    }
}

// Keys with capitals outside A to Z: a back end that folds them (PostgreSQL's citext) sorts
// "Éc" after "éb", one that keeps them (SQLite's NOCASE) before it. Keys alike in their first
// eight letters but for case differ only after them. Either way each page the list shows
// holds the rows after the cut before it, and every cut counts the rows before it.
TEST_P(PagedFileQueryTest, CutsEndThePagesTheListShowsWithKeysOutsideAToZ)
{
    const QStringList keys{u"Êa"_s, u"éb"_s,         u"Éc"_s,         u"êd"_s,        u"ß"_s,
                           u"Z_"_s, u"a_"_s,         u"ÀZ"_s,         u"ày"_s,        u"Øx"_s,
                           u"øw"_s, u"AB"_s,         u"ab1"_s,        u"Ωv"_s,        u"ωu"_s,
                           u"b"_s,  u"{ABCDEFG_x"_s, u"{abcdefg[y"_s, u"{abcdefgh"_s, u"{ABCDEFGH0"_s};
    ASSERT_TRUE(connection().beginTransaction());
    for (const QString &key : keys)
        ASSERT_EQ(connection().execute(u"INSERT INTO TBX_File (MID, cType) VALUES (?, 'Plate')"_s,
                                       QVariantList{key}),
                  1)
            << key.toStdString();
    ASSERT_TRUE(connection().commit());
    const SqlFragment none;
    const QStringList all = this->keys(u"SELECT MID FROM TBX_File ORDER BY MID"_s, {});
    ASSERT_EQ(all.size(), keys.size());
    constexpr PagedFileQuery::Kind files = PagedFileQuery::Kind::Files;
    for (const Counting &counting : Countings) {
        for (const int pageSize : {1, 2, 3}) {
            PageCuts cuts(counting.settings);
            ASSERT_EQ(cuts.load(connection(), files, none, pageSize), all.size()) << pageSize;
            const int pages = static_cast<int>((all.size() + pageSize - 1) / pageSize);
            expectCutsCountTheRowsBefore(cuts, none, pageSize, all.size());
            for (int number = 1; number <= pages; ++number) {
                const QStringList shown = page(none, pageSize, number, &cuts);
                EXPECT_EQ(shown, all.mid((number - 1) * pageSize, pageSize))
                    << pageSize << " page " << number << " " << counting.name;
            }
        }
    }
}

TEST_P(PagedFileQueryTest, PageEdges)
{
    addFiles(45);
    const SqlFragment none;
    EXPECT_EQ(page(none, 20, 1).size(), 20);
    EXPECT_EQ(page(none, 20, 0), page(none, 20, 1));
    EXPECT_EQ(page(none, 20, 3).size(), 5);
    EXPECT_EQ(page(none, 0, 1).size(), PagedFileQuery::DefaultPageSize);
    EXPECT_LT(page(none, 20, 1).last().compare(page(none, 20, 2).first(), Qt::CaseInsensitive), 0);
}

QELVO_BACKEND_TESTS(PagedFileQueryTest);

} // namespace
