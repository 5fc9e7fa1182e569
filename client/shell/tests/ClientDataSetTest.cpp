/*
 * Drives a client data set over one small table on the back ends the suite runs with, and compares
 * what it shows with what the database stores. SetUp() fills the table with four rows, and
 * openAll() reads them in key order, so the cursor starts on {A} and row numbers follow from that.
 * Changes go through the data set, while stored() and storedCount() query the connection directly;
 * the difference between the two tells an edit still held in memory from one that was written. The
 * item model is tested last, as a view that has to follow the same data set.
 */
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "GridColumns.h"

#include <BackendTest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class ClientDataSetTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so it has to be tested here
        // before the connection is used.
        if (IsSkipped())
            return;
        createSchema(u"CREATE TABLE JqStyleSizeTest (MID TEXT NOT NULL PRIMARY KEY, cName TEXT NOT NULL, "
                     "iQty INTEGER, cMemo TEXT)"_s);
        // Later expectations rest on these values: two names begin with "coat" in different case,
        // {B} and {C} share the quantity 5, and only {B} has a null memo.
        const QList<QVariantList> rows = {{u"{A}"_s, u"Coat"_s, 3, u"winter"_s},
                                          {u"{B}"_s, u"coat lining"_s, 5, QVariant()},
                                          {u"{C}"_s, u"Shirt"_s, 5, u"summer"_s},
                                          {u"{D}"_s, u"Trousers"_s, 8, u"all year"_s}};
        for (const QVariantList &row : rows)
            ASSERT_EQ(
                connection().execute(
                    u"INSERT INTO JqStyleSizeTest (MID, cName, iQty, cMemo) VALUES (?, ?, ?, ?)"_s, row),
                1);
        dataSet.setConnection(&connection());
    }

    // The column order matters as well as the row order: value(0, 1) in the tests is the cName of
    // {A}.
    bool openAll()
    {
        return dataSet.open(u"SELECT MID, cName, iQty, cMemo FROM JqStyleSizeTest ORDER BY MID"_s);
    }
    // The column name is joined into the SQL because a name cannot be bound as a parameter, so
    // pass only literals. A key with no row gives an invalid QVariant, which the tests use to
    // prove a deletion.
    QVariant stored(const QString &mid, const QString &column)
    {
        return connection().scalar(u"SELECT "_s + column + u" FROM JqStyleSizeTest WHERE MID = ?"_s,
                                   QVariantList{mid});
    }
    int storedCount() { return connection().scalar(u"SELECT COUNT(*) FROM JqStyleSizeTest"_s).toInt(); }

    // GoogleTest builds a new fixture for each test, so cached mode or a filter set in one does
    // not reach the next.
    ClientDataSet dataSet;
};

TEST_P(ClientDataSetTest, OpensWithParametersAndWalksTheCursor)
{
    ASSERT_TRUE(dataSet.open(u"SELECT MID, cName FROM JqStyleSizeTest WHERE iQty = ? ORDER BY MID"_s,
                             QVariantList{5}));
    EXPECT_EQ(dataSet.recordCount(), 2);
    // Field names as the back end spells them (PostgreSQL folds them to lower case).
    EXPECT_EQ(dataSet.fieldNames().join(u',').toLower(), u"mid,cname"_s);
    EXPECT_EQ(dataSet.recNo(), 0);
    EXPECT_EQ(dataSet.field(u"cname"_s).toText(), u"coat lining"_s);
    EXPECT_TRUE(dataSet.next());
    EXPECT_EQ(dataSet.field(u"MID"_s).toText(), u"{C}"_s);
    // Stepping past the last row leaves no current record: recNo() becomes -1. prior() then
    // returns to the last row, {C}, not to the one before it.
    EXPECT_FALSE(dataSet.next());
    EXPECT_TRUE(dataSet.isEof());
    EXPECT_EQ(dataSet.recNo(), -1);
    EXPECT_TRUE(dataSet.prior());
    EXPECT_EQ(dataSet.field(u"MID"_s).toText(), u"{C}"_s);
    EXPECT_TRUE(dataSet.first());
    EXPECT_FALSE(dataSet.prior());
    EXPECT_TRUE(dataSet.isBof());
    EXPECT_EQ(dataSet.value(1, 1).toString(), u"Shirt"_s);
    // The name is matched without regard to case or surrounding blanks, and a null data set simply
    // has no fields.
    EXPECT_TRUE(DataSetHasField(u" CNAME "_s, &dataSet));
    EXPECT_FALSE(DataSetHasField(u"iQty"_s, &dataSet));
    EXPECT_FALSE(DataSetHasField(u"MID"_s, nullptr));

    // A failed open also ends the earlier result: the set that was active until here is inactive
    // afterwards.
    EXPECT_FALSE(dataSet.open(u"SELECT nothing FROM NoSuchTable"_s));
    EXPECT_FALSE(dataSet.errorText().isEmpty());
    EXPECT_FALSE(dataSet.isActive());
}

TEST_P(ClientDataSetTest, EditingOnlyBetweenEditAndPost)
{
    ASSERT_TRUE(openAll());
    // Setting a value while browsing is refused and does not switch the set to editing by itself.
    EXPECT_FALSE(dataSet.setFieldValue(u"cName"_s, u"Jacket"_s));
    EXPECT_EQ(dataSet.state(), ClientDataSet::State::Browse);
    ASSERT_TRUE(dataSet.edit());
    ASSERT_TRUE(dataSet.setFieldValue(u"cName"_s, u"Jacket"_s));
    EXPECT_EQ(stored(u"{A}"_s, u"cName"_s).toString(), u"Coat"_s);
    ASSERT_TRUE(dataSet.post());
    EXPECT_EQ(stored(u"{A}"_s, u"cName"_s).toString(), u"Jacket"_s);

    ASSERT_TRUE(dataSet.edit());
    dataSet.setFieldValue(u"iQty"_s, 99);
    dataSet.cancel();
    EXPECT_EQ(dataSet.field(u"iQty"_s).toInt(), 3);
    EXPECT_EQ(stored(u"{A}"_s, u"iQty"_s).toInt(), 3);

    ASSERT_TRUE(dataSet.append());
    // MID and cName are the NOT NULL columns, so they are the least a new row needs to be stored.
    dataSet.setFieldValue(u"MID"_s, u"{E}"_s);
    dataSet.setFieldValue(u"cName"_s, u"Skirt"_s);
    ASSERT_TRUE(dataSet.post());
    EXPECT_EQ(storedCount(), 5);
    ASSERT_TRUE(dataSet.locate({u"MID"_s}, {u"{B}"_s}));
    ASSERT_TRUE(dataSet.deleteRecord());
    EXPECT_EQ(storedCount(), 4);
    EXPECT_EQ(dataSet.recordCount(), 4);
}

TEST_P(ClientDataSetTest, CachedEditsAreAppliedTogether)
{
    dataSet.setCachedUpdates(true);
    ASSERT_TRUE(openAll());
    dataSet.edit();
    dataSet.setFieldValue(u"cMemo"_s, u"it's \"quoted\"; DROP TABLE JqStyleSizeTest; --"_s);
    // The edit of {A} is never posted explicitly; moving on by append() and then locate() must
    // keep it for applyUpdates().
    ASSERT_TRUE(dataSet.append());
    dataSet.setFieldValue(u"MID"_s, u"{E}"_s);
    dataSet.setFieldValue(u"cName"_s, u"裙子"_s);
    ASSERT_TRUE(dataSet.locate({u"MID"_s}, {u"{C}"_s}));
    ASSERT_TRUE(dataSet.deleteRecord());
    EXPECT_TRUE(dataSet.hasPendingUpdates());
    EXPECT_EQ(storedCount(), 4);
    EXPECT_EQ(stored(u"{A}"_s, u"cMemo"_s).toString(), u"winter"_s);

    ASSERT_TRUE(dataSet.applyUpdates()) << dataSet.errorText().toStdString();
    EXPECT_FALSE(dataSet.hasPendingUpdates());
    // One row added and one deleted make four again, so the count alone proves nothing; the
    // lookups by key below do.
    EXPECT_EQ(storedCount(), 4);
    EXPECT_EQ(stored(u"{A}"_s, u"cMemo"_s).toString(), u"it's \"quoted\"; DROP TABLE JqStyleSizeTest; --"_s);
    EXPECT_EQ(stored(u"{E}"_s, u"cName"_s).toString(), u"裙子"_s);
    EXPECT_FALSE(stored(u"{C}"_s, u"cName"_s).isValid());
}

TEST_P(ClientDataSetTest, FailedApplyLeavesTheDatabaseAndKeepsTheEdits)
{
    dataSet.setCachedUpdates(true);
    ASSERT_TRUE(openAll());
    dataSet.edit();
    dataSet.setFieldValue(u"cName"_s, u"Parka"_s);
    ASSERT_TRUE(dataSet.locate({u"MID"_s}, {u"{D}"_s}));
    ASSERT_TRUE(dataSet.deleteRecord());
    ASSERT_TRUE(dataSet.append());
    dataSet.setFieldValue(u"MID"_s, u"{B}"_s); // the key of a row that exists
    dataSet.setFieldValue(u"cName"_s, u"Duplicate"_s);

    // The duplicate key fails the whole batch: the edit of {A} and the deletion of {D}, valid by
    // themselves, must not stay in the database.
    EXPECT_FALSE(dataSet.applyUpdates());
    EXPECT_FALSE(dataSet.errorText().isEmpty());
    EXPECT_EQ(storedCount(), 4);
    EXPECT_EQ(stored(u"{A}"_s, u"cName"_s).toString(), u"Coat"_s);
    EXPECT_EQ(stored(u"{D}"_s, u"cName"_s).toString(), u"Trousers"_s);
    EXPECT_TRUE(dataSet.hasPendingUpdates());
    // These are the data set's own rows, 4 - 1 + 1, with the failed changes still in them.
    EXPECT_EQ(dataSet.recordCount(), 4);
    ASSERT_TRUE(dataSet.locate({u"cName"_s}, {u"Parka"_s}));

    ASSERT_TRUE(dataSet.locate({u"cName"_s}, {u"Duplicate"_s}));
    dataSet.edit();
    // Only the offending key is changed; the other two pending changes go through with the same
    // second call.
    dataSet.setFieldValue(u"MID"_s, u"{F}"_s);
    ASSERT_TRUE(dataSet.applyUpdates()) << dataSet.errorText().toStdString();
    EXPECT_EQ(stored(u"{A}"_s, u"cName"_s).toString(), u"Parka"_s);
    EXPECT_FALSE(stored(u"{D}"_s, u"cName"_s).isValid());
    EXPECT_EQ(stored(u"{F}"_s, u"cName"_s).toString(), u"Duplicate"_s);
}

TEST_P(ClientDataSetTest, CancelUpdatesRestoresWhatWasRead)
{
    dataSet.setCachedUpdates(true);
    ASSERT_TRUE(openAll());
    dataSet.edit();
    dataSet.setFieldValue(u"cName"_s, u"First edit"_s);
    dataSet.post();
    dataSet.edit();
    dataSet.setFieldValue(u"cName"_s, u"Second edit"_s);
    // cancel() drops only the edit in progress and returns to the posted "First edit";
    // cancelUpdates() below goes back to "Coat" as read and removes the unposted new row too.
    dataSet.cancel();
    EXPECT_EQ(dataSet.field(u"cName"_s).toText(), u"First edit"_s);
    dataSet.append();
    dataSet.cancelUpdates();
    EXPECT_EQ(dataSet.recordCount(), 4);
    EXPECT_EQ(dataSet.value(0, 1).toString(), u"Coat"_s);
    EXPECT_FALSE(dataSet.hasPendingUpdates());
}

TEST_P(ClientDataSetTest, LocateCases)
{
    ASSERT_TRUE(openAll());
    struct ClientDataSetCase
    {
        QStringList fields;
        QVariantList values;
        ClientDataSet::LocateOptions options;
        QString mid; // empty: not found
    };
    // Several rows could match in some cases, and the first in key order wins: "COAT" as a partial
    // key fits {A} and {B} and gives {A}. With two fields both must match in one row, since the
    // quantity 5 alone would stop at {B}. A null value finds the null memo.
    const ClientDataSetCase cases[] = {
        {{u"cName"_s}, {u"Shirt"_s}, ClientDataSet::NoOptions, u"{C}"_s},
        {{u"cName"_s}, {u"shirt"_s}, ClientDataSet::NoOptions, u""_s},
        {{u"cName"_s}, {u"shirt"_s}, ClientDataSet::CaseInsensitive, u"{C}"_s},
        {{u"cName"_s}, {u"coat l"_s}, ClientDataSet::PartialKey, u"{B}"_s},
        {{u"cName"_s}, {u"COAT"_s}, ClientDataSet::CaseInsensitive | ClientDataSet::PartialKey, u"{A}"_s},
        {{u"iQty"_s, u"cName"_s}, {5, u"Shirt"_s}, ClientDataSet::NoOptions, u"{C}"_s},
        {{u"iQty"_s}, {8}, ClientDataSet::NoOptions, u"{D}"_s},
        {{u"cMemo"_s}, {QVariant()}, ClientDataSet::NoOptions, u"{B}"_s},
        {{u"iQty"_s}, {42}, ClientDataSet::NoOptions, u""_s},
    };
    for (const ClientDataSetCase &c : cases) {
        // Starting from {A} each time makes a miss checkable: a failed locate() must leave the
        // cursor there.
        dataSet.first();
        const bool found = dataSet.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, !c.mid.isEmpty()) << c.fields.join(u',').toStdString();
        if (found)
            EXPECT_EQ(dataSet.field(u"MID"_s).toText(), c.mid);
        else
            EXPECT_EQ(dataSet.field(u"MID"_s).toText(), u"{A}"_s);
    }
    EXPECT_FALSE(dataSet.locate({u"nope"_s}, {1}));
    // Two fields with one value are refused, not matched on the first field alone.
    EXPECT_FALSE(dataSet.locate({u"cName"_s, u"iQty"_s}, {1}));
}

TEST_P(ClientDataSetTest, FiltersShowOnlyMatchingRows)
{
    ASSERT_TRUE(openAll());
    ASSERT_TRUE(dataSet.setLikeFilter(u"cName"_s, u"%COAT%"_s));
    EXPECT_EQ(dataSet.recordCount(), 2);
    EXPECT_TRUE(dataSet.isFiltered());
    EXPECT_EQ(dataSet.value(1, 0).toString(), u"{B}"_s);
    // The quote is an ordinary character of the pattern. No memo contains one, so the filter
    // succeeds with zero rows.
    ASSERT_TRUE(dataSet.setLikeFilter(u"cMemo"_s, u"%'%"_s));
    EXPECT_EQ(dataSet.recordCount(), 0);
    // A new filter replaces the one before: quantities 5, 5 and 8 give three rows, where a
    // combination with the empty filter above would give none.
    ASSERT_TRUE(dataSet.setFilter(
        [](const qelvo::ado::Recordset &row) { return row.field(u"iQty"_s).toInt() >= 5; }));
    EXPECT_EQ(dataSet.recordCount(), 3);
    ASSERT_TRUE(dataSet.clearFilter());
    EXPECT_EQ(dataSet.recordCount(), 4);
    EXPECT_FALSE(dataSet.setLikeFilter(u"nope"_s, u"%"_s));
}

TEST_P(ClientDataSetTest, ModelFollowsEveryChange)
{
    // The model is attached before the set opens, so it has to pick up the rows and columns from
    // the opening itself.
    ClientDataSetModel model(&dataSet);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(openAll());
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, GridColumns::NameRole).toString().toLower(), u"cname"_s);
    model.setHeaderData(1, Qt::Horizontal, u"名称"_s);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"名称"_s);

    EXPECT_FALSE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.setData(model.index(0, 1), u"x"_s));
    dataSet.edit();
    EXPECT_TRUE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    // Only the current record's row becomes editable, not the whole column.
    EXPECT_FALSE(model.flags(model.index(1, 1)).testFlag(Qt::ItemIsEditable));
    // Signals from opening and from edit() are discarded, so that the next check sees only what
    // setData() causes.
    changes.clear();
    EXPECT_TRUE(model.setData(model.index(0, 1), u"Cape"_s));
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_EQ(model.index(0, 1).data().toString(), u"Cape"_s);
    dataSet.post();

    dataSet.append();
    EXPECT_EQ(model.rowCount(), 5);
    dataSet.cancel();
    EXPECT_EQ(model.rowCount(), 4);
    dataSet.last();
    dataSet.deleteRecord();
    EXPECT_EQ(model.rowCount(), 3);
    // Of the remaining "Cape", "coat lining" and "Shirt", the pattern keeps the first two, as case
    // is ignored.
    dataSet.setLikeFilter(u"cName"_s, u"C%"_s);
    EXPECT_EQ(model.rowCount(), 2);
    dataSet.close();
    EXPECT_EQ(model.rowCount(), 0);
}

QELVO_BACKEND_TESTS(ClientDataSetTest);

} // namespace
