#include "BrowserQueries.h"
#include "ShellSchema.h"

#include <QRegularExpression>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class BrowserQueriesTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        createSchema(ShellSchemaText());
        today = connection().serverTime().date();
    }

    QDateTime daysAgo(int days, int hour = 10) const
    {
        return QDateTime(today.addDays(-days), QTime(hour, 30));
    }
    void addFile(const QString &mid, const QVariant &made, const QVariant &modified, const QVariant &audited)
    {
        ASSERT_EQ(connection().execute(u"INSERT INTO TBX_File (MID, tMakeDate, tModifyDate, tAuditDate) "
                                       "VALUES (?, ?, ?, ?)"_s,
                                       QVariantList{mid, made, modified, audited}),
                  1)
            << connection().errorText().toStdString();
    }
    // MID -> the two group columns, for the rows the statement selects.
    QMap<QString, QStringList> groups(const SqlFragment &columns, const SqlFragment &filter = {})
    {
        QVariantMap parameters = columns.parameters;
        parameters.insert(filter.parameters);
        const std::unique_ptr<QSqlQuery> query = connection().select(
            u"SELECT A.MID"_s + columns.sql + u" FROM TBX_File A WHERE 1 = 1"_s + filter.sql, parameters);
        QMap<QString, QStringList> result;
        if (!query) {
            ADD_FAILURE() << connection().errorText().toStdString();
            return result;
        }
        while (query->next()) {
            result.insert(query->value(0).toString(),
                          {query->value(u"cGroup1"_s).toString(), query->value(u"cGroup2"_s).toString()});
        }
        query->finish();
        return result;
    }

    QDate today;
};

TEST_P(BrowserQueriesTest, ServerTimeAndDateMarks)
{
    BrowserQueries queries(connection());
    const BrowserQueries::DateMarks marks = queries.GetServerDateMarks();
    EXPECT_EQ(marks.today, today.toString(u"yyyy-MM-dd"_s));
    EXPECT_EQ(marks.threeDays, today.addDays(-2).toString(u"yyyy-MM-dd"_s));
    EXPECT_EQ(marks.week, today.addDays(-6).toString(u"yyyy-MM-dd"_s));
    static const QRegularExpression form(u"^\\d{4}\\D\\d{2}\\D\\d{2} \\d{2}\\D\\d{2}\\D\\d{2}\\.\\d{3}$"_s);
    EXPECT_TRUE(form.match(queries.GetServerTimeText()).hasMatch())
        << queries.GetServerTimeText().toStdString();
}

TEST_P(BrowserQueriesTest, RecentChangeGroupsByTheNewestDate)
{
    addFile(u"{1}"_s, daysAgo(0), QVariant(), daysAgo(2));
    addFile(u"{2}"_s, daysAgo(9), daysAgo(1), QVariant());
    addFile(u"{3}"_s, daysAgo(5, 23), QVariant(), QVariant());
    addFile(u"{4}"_s, daysAgo(30), QVariant(), daysAgo(8));
    addFile(u"{5}"_s, QVariant(), QVariant(), QVariant());
    BrowserQueries queries(connection());
    const auto result = groups(queries.RecentChangeCaseSql());
    EXPECT_EQ(result.value(u"{1}"_s), (QStringList{u"aatoday"_s, u"NONE"_s}));
    EXPECT_EQ(result.value(u"{2}"_s), (QStringList{u"bbthree"_s, u"NONE"_s}));
    EXPECT_EQ(result.value(u"{3}"_s), (QStringList{u"ccweek"_s, u"NONE"_s}));
    EXPECT_EQ(result.value(u"{4}"_s), (QStringList{u"ddmore"_s, u"NONE"_s}));
    EXPECT_EQ(result.value(u"{5}"_s), (QStringList{u"ddmore"_s, u"NONE"_s}));
}

TEST_P(BrowserQueriesTest, DateRangeFilterAndItsGroups)
{
    addFile(u"{1}"_s, daysAgo(0), QVariant(), daysAgo(2));
    addFile(u"{2}"_s, daysAgo(9), daysAgo(1), QVariant());
    addFile(u"{3}"_s, daysAgo(5), QVariant(), QVariant());
    addFile(u"{4}"_s, daysAgo(0), QVariant(), QVariant());
    BrowserQueries queries(connection());
    struct BrowserQueriesCase
    {
        int kind;
        QMap<QString, QString> group2;
    };
    const BrowserQueriesCase cases[] = {
        {0, {{u"{1}"_s, u"New"_s}, {u"{4}"_s, u"New"_s}}},
        {1, {{u"{1}"_s, u"Audit"_s}, {u"{2}"_s, u"Edit"_s}, {u"{4}"_s, u"New"_s}}},
        {2, {{u"{1}"_s, u"Audit"_s}, {u"{2}"_s, u"Edit"_s}, {u"{3}"_s, u"New"_s}, {u"{4}"_s, u"New"_s}}},
    };
    for (const BrowserQueriesCase &c : cases) {
        const BrowserQueries::DateRange range = queries.BuildDateRangeFilter(c.kind);
        const auto result = groups(range.groupColumns, range.filter);
        QMap<QString, QString> group2;
        for (auto it = result.begin(); it != result.end(); ++it) {
            EXPECT_EQ(it.value().at(0), u"NONE"_s);
            group2.insert(it.key(), it.value().at(1));
        }
        EXPECT_EQ(group2, c.group2) << "kind " << c.kind;
    }
}

TEST_P(BrowserQueriesTest, HostileTextsStayData)
{
    const QString hostile = u"x' OR '1'='1"_s;
    addFile(u"{1}"_s, daysAgo(0), QVariant(), QVariant());
    BrowserQueries queries(connection());
    EXPECT_EQ(queries.GetSortValue(hostile, 0), QString());
    EXPECT_EQ(queries.GetSortValue(hostile, 2), QString());
}

TEST_P(BrowserQueriesTest, SortValuesOfFilesAndSheets)
{
    connection().execute(u"INSERT INTO FilePathExt (MID, iType, cName, cFileType) VALUES (?, 0, ?, ?)"_s,
                         QVariantList{u"{T1}"_s, u".prj"_s, u"Pattern"_s});
    connection().execute(u"INSERT INTO FilePathExt (MID, iType, cName, cFileType) VALUES (?, 0, ?, ?)"_s,
                         QVariantList{u"{T2}"_s, u".mrk"_s, u"Layout"_s});
    const QList<QVariantList> files = {
        {u"{F1}"_s, u"{S1}"_s, u"Draw"_s, u".prj"_s, u"V-draw"_s},
        {u"{F2}"_s, u"{S1}"_s, u"Outer"_s, u".mrk"_s, u"V-marker"_s},
        {u"{F3}"_s, u"{S1}"_s, u"Outer"_s, u".prj"_s, u"V3"_s},
        {u"{F4}"_s, u"{S2}"_s, u""_s, u".prj"_s, u"V-empty-type"_s},
    };
    for (const QVariantList &row : files)
        connection().execute(
            u"INSERT INTO TBX_File (MID, LID, cType, cFileExt, cSort) VALUES (?, ?, ?, ?, ?)"_s, row);
    connection().execute(u"INSERT INTO JqTemplete (MID, cTempleteType) VALUES (?, ?)"_s,
                         QVariantList{u"{S1}"_s, u"外套"_s});
    BrowserQueries queries(connection());
    struct BrowserQueriesCase
    {
        QString mid;
        int kind;
        QString value;
    };
    const BrowserQueriesCase cases[] = {{u"{F3}"_s, 0, u"V3"_s}, {u"{S1}"_s, 1, u"外套"_s},
                                        {u"{S1}"_s, 2, u"V3"_s}, {u"{S2}"_s, 2, u""_s},
                                        {u"{F9}"_s, 0, u""_s},   {u"{F3}"_s, 3, u""_s}};
    for (const BrowserQueriesCase &c : cases)
        EXPECT_EQ(queries.GetSortValue(c.mid, c.kind), c.value) << c.mid.toStdString() << " " << c.kind;
}

QELVO_BACKEND_TESTS(BrowserQueriesTest);

} // namespace
