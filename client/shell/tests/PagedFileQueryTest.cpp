#include "PagedFileQuery.h"
#include "PageCuts.h"
#include "ShellSchema.h"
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
};

// Every way of finding the skipped key gives the same pages: stepping over the skipped
// rows, the cuts of one pass, cuts remembered from a few pages, and cuts of another list.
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
        ASSERT_EQ(loaded.load(connection(), files, filter, pageSize), all.size());
        EXPECT_EQ(loaded.rowCount(files, filter, pageSize), all.size());
        EXPECT_EQ(loaded.rowCount(files, filter, pageSize + 1), -1);
        EXPECT_EQ(loaded.rowCount(PagedFileQuery::Kind::Sheets, filter, pageSize), -1);
        // A key's page is found from the cuts below it.
        for (const qsizetype row :
             {qsizetype(0), qsizetype(pageSize - 1), qsizetype(pageSize), all.size() / 2, all.size() - 1}) {
            EXPECT_EQ(loaded.below(files, filter, pageSize, QString(), all.at(row)).pages, row / pageSize)
                << all.at(row).toStdString();
        }
        PageCuts remembered;
        for (int number : {3, 11}) {
            const QStringList rows = page(filter, pageSize, number);
            remembered.remember(files, filter, pageSize, {number, QString(), rows.last()});
        }
        PageCuts otherList;
        otherList.load(connection(), files, {QStringLiteral("AND cType = 'Draw'"), {}}, pageSize);

        const struct
        {
            const char *name;
            const PageCuts *cuts;
        } ways[] = {{"skipped rows", nullptr},
                    {"one pass", &loaded},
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

// The count of one pass for lists that end before, on and after a page's last row: the
// rows after the last cut are counted apart.
TEST_P(PagedFileQueryTest, OnePassCountsEveryRowAndCutsEachFullPage)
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
        PageCuts cuts;
        EXPECT_EQ(cuts.load(connection(), files, filter, pageSize), rows) << rows;
        for (int pages = 1; pages <= rows / pageSize; ++pages) {
            const PageCuts::Cut cut = cuts.nearest(files, filter, pageSize, pages);
            EXPECT_EQ(cut.pages, pages) << rows;
            EXPECT_EQ(cut.key, all.at(pages * pageSize - 1)) << rows;
        }
        EXPECT_EQ(cuts.nearest(files, filter, pageSize, rows / pageSize + 1).pages, rows / pageSize) << rows;
    }
}

// Keys with capitals outside A to Z: a back end that folds them (PostgreSQL's citext) sorts
// "Éc" after "éb", one that keeps them (SQLite's NOCASE) before it. Either way each page the
// list shows holds the rows after the cut before it, and its last row is its own cut.
TEST_P(PagedFileQueryTest, CutsEndThePagesTheListShowsWithKeysOutsideAToZ)
{
    const QStringList keys{u"Êa"_s, u"éb"_s, u"Éc"_s, u"êd"_s, u"ß"_s,   u"Z_"_s, u"a_"_s, u"ÀZ"_s,
                           u"ày"_s, u"Øx"_s, u"øw"_s, u"AB"_s, u"ab1"_s, u"Ωv"_s, u"ωu"_s, u"b"_s};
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
    for (const int pageSize : {1, 2, 3}) {
        PageCuts cuts;
        ASSERT_EQ(cuts.load(connection(), files, none, pageSize), all.size()) << pageSize;
        const int pages = static_cast<int>((all.size() + pageSize - 1) / pageSize);
        for (int number = 1; number <= pages; ++number) {
            const QStringList shown = page(none, pageSize, number, &cuts);
            EXPECT_EQ(shown, all.mid((number - 1) * pageSize, pageSize)) << pageSize << " page " << number;
            if (number * pageSize <= all.size()) {
                EXPECT_EQ(cuts.nearest(files, none, pageSize, number).key, all.at(number * pageSize - 1))
                    << pageSize << " cut " << number;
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
