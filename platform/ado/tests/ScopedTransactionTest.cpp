// A scoped transaction reports a failure to begin or to commit through the report it was
// given, once, and nothing else.
#include "ScopedTransaction.h"
#include "BackendTest.h"
#include "Connection.h"

#include <functional>

using namespace qelvo::ado;

namespace {

// MarkReport puts this in front and Reports counts it, so both have to use the same text.
constexpr char kReported[] = "reported: ";

// Marks the connection's error text, so a test sees how often and with which reason it came.
void MarkReport(Connection &connection)
{
    // The text already there is kept behind the mark. A reason "x" becomes "reported: x" after one
    // report and "reported: reported: x" after two, so a second report shows up in the count.
    connection.setErrorText(QLatin1String(kReported) + connection.errorText());
}

int Reports(const Connection &connection)
{
    return int(connection.errorText().count(QLatin1String(kReported)));
}

class ScopedTransactionTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(QStringLiteral("CREATE TABLE Sheet (MID TEXT NOT NULL PRIMARY KEY)"));
    }
    // ASSERT_EQ leaves just this helper when it fails, so the calling test goes on and fails again
    // on its row count. The key is the primary key of Sheet, so a test that inserts "s1"
    // repeatedly has to empty the table in between.
    void insert(const char *key)
    {
        ASSERT_EQ(connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES (?)"),
                                       QVariantList{QLatin1String(key)}),
                  1)
            << connection().errorText().toStdString();
    }
    int rows() { return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM Sheet")).toInt(); }
};

TEST_P(ScopedTransactionTest, ABeginThatFailsIsReportedOnceAndNothingIsCommitted)
{
    // A connection that was not opened cannot begin a transaction, which gives the failure without
    // any help from the database.
    Connection unopened;
    ScopedTransaction transaction(unopened, ScopedTransaction::Write, MarkReport);
    EXPECT_FALSE(transaction.isActive());
    EXPECT_EQ(Reports(unopened), 1);
    // The mark stands in front of the reason, so a text that ends with the mark would mean the
    // report ran while the error text was still empty.
    EXPECT_FALSE(unopened.errorText().endsWith(QLatin1String(kReported))) << "the reason is kept";
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(Reports(unopened), 1) << "the commit of a transaction never begun reports nothing more";
}

// Takes one insert through a plain commit, through a transaction that is gone before its commit,
// and through one that joined an outer transaction. In the joined case commit returns true
// although no row remains, because the outer rollback takes the insert with it.
TEST_P(ScopedTransactionTest, OnlyAFailedCommitOfItsOwnTransactionIsReported)
{
    const struct
    {
        const char *name;
        bool outer;
        // What happens inside the transaction before its commit.
        std::function<void(Connection &)> inside;
        bool committed;
        int reports;
        int rowsAfter;
    } cases[] = {
        {"committed", false, [](Connection &) {}, true, 0, 1},
        {"ended underneath", false, [](Connection &c) { c.rollback(); }, false, 1, 0},
        {"joined an outer one", true, [](Connection &) {}, true, 0, 0},
    };
    for (const auto &c : cases) {
        connection().execute(QStringLiteral("DELETE FROM Sheet"));
        // Marks left by the case before would otherwise be counted again.
        connection().setErrorText(QString());
        if (c.outer) {
            ASSERT_TRUE(connection().beginTransaction()) << c.name;
        }
        {
            // The inner block ends the scoped transaction before the checks below, so they also
            // cover what its destructor does after a commit that worked, failed or was left to the
            // outer transaction.
            ScopedTransaction transaction(connection(), ScopedTransaction::Read, MarkReport);
            ASSERT_TRUE(transaction.isActive()) << c.name;
            EXPECT_EQ(transaction.isOwn(), !c.outer) << c.name;
            insert("s1");
            c.inside(connection());
            EXPECT_EQ(transaction.commit(), c.committed) << c.name;
        }
        // The joined commit must leave the outer transaction open. Rolling it back here is what
        // brings the expected row count to 0, and it leaves the connection free for the next case.
        if (c.outer) {
            EXPECT_TRUE(connection().inTransaction()) << c.name << ": the outer transaction decides";
            connection().rollback();
        }
        EXPECT_EQ(Reports(connection()), c.reports) << c.name;
        EXPECT_EQ(rows(), c.rowsAfter) << c.name;
    }
}

// Leaving the block without a commit is the step under test: the destructor has to undo the insert
// and must not call the report, since nothing failed.
TEST_P(ScopedTransactionTest, ATransactionLeftUncommittedRollsBackWithoutAReport)
{
    {
        ScopedTransaction transaction(connection(), ScopedTransaction::Write, MarkReport);
        ASSERT_TRUE(transaction.isActive());
        insert("s1");
    }
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(Reports(connection()), 0);
}

// Run begins, calls the group and commits if the group returned true. A group that returns false
// is rolled back without a report, while a failed begin or commit gives one report and the result
// false.
TEST_P(ScopedTransactionTest, ARunGroupIsCommittedOnlyWhenItSucceedsAndItsReportHearsOfBeginAndCommit)
{
    const struct
    {
        const char *name;
        bool opened;
        // What the group does after its insert; its result.
        std::function<bool(Connection &)> group;
        bool result;
        bool groupRan;
        int rowsAfter;
        // In "cannot commit" the group rolls the connection back itself and returns that call's
        // success, so Run goes on to a commit that has no transaction left.
        int reports;
    } cases[] = {
        {"succeeds", true, [](Connection &) { return true; }, true, true, 1, 0},
        {"fails", true, [](Connection &) { return false; }, false, true, 0, 0},
        {"cannot begin", false, [](Connection &) { return true; }, false, false, 0, 1},
        {"cannot commit", true, [](Connection &c) { return c.rollback(); }, false, true, 0, 1},
    };
    for (const auto &c : cases) {
        connection().execute(QStringLiteral("DELETE FROM Sheet"));
        Connection unopened;
        // The group and the report work on this connection, while the rows are counted on the open
        // one, because the unopened one cannot be queried.
        Connection &on = c.opened ? connection() : unopened;
        on.setErrorText(QString());
        // Set by the group itself, to tell a group that was not called from one that ran and was
        // rolled back.
        bool ran = false;
        EXPECT_EQ(ScopedTransaction::Run(
                      on, ScopedTransaction::Write,
                      [&] {
                          ran = true;
                          insert("s1");
                          return c.group(on);
                      },
                      MarkReport),
                  c.result)
            << c.name;
        EXPECT_EQ(ran, c.groupRan) << c.name;
        EXPECT_FALSE(connection().inTransaction()) << c.name;
        EXPECT_EQ(rows(), c.rowsAfter) << c.name;
        EXPECT_EQ(Reports(on), c.reports) << c.name;
    }
}

// Own and joined transactions part ways here. After rollback() an own transaction is closed and
// its commit returns false; a joined one leaves the outer open and its commit still returns true.
TEST_P(ScopedTransactionTest, ARollbackEndsOnlyItsOwnTransactionAtOnceAndKeepsTheReason)
{
    for (const bool outer : {false, true}) {
        connection().execute(QStringLiteral("DELETE FROM Sheet"));
        if (outer) {
            ASSERT_TRUE(connection().beginTransaction());
        }
        ScopedTransaction transaction(connection(), ScopedTransaction::Write, MarkReport);
        insert("s1");
        // Stands for the reason of a failed statement. The rollback must not replace it, or the
        // caller would lose why the work was given up.
        connection().setErrorText(QStringLiteral("refused"));
        transaction.rollback();
        EXPECT_EQ(connection().inTransaction(), outer) << outer << ": an outer transaction is its owner's";
        EXPECT_EQ(connection().errorText(), QStringLiteral("refused")) << outer;
        EXPECT_EQ(transaction.commit(), outer) << outer << ": a rolled-back own transaction commits nothing";
        EXPECT_EQ(Reports(connection()), 0) << outer;
        // The joined rollback left the insert in the outer transaction, so it takes this one to
        // reach 0 rows.
        if (outer)
            connection().rollback();
        EXPECT_EQ(rows(), 0) << outer;
    }
}

TEST_P(ScopedTransactionTest, ACommitRefusedByTheDatabaseIsReportedWithItsReasonAndLeavesNoRow)
{
    // The insert itself goes through and the group returns true, so the refusal comes at the
    // commit.
    refuseCommitAfter(connection(), QStringLiteral("sheet_commit"), QStringLiteral("INSERT"),
                      QStringLiteral("Sheet"));
    QString reason;
    EXPECT_FALSE(ScopedTransaction::Run(
        connection(), ScopedTransaction::Write,
        [&] {
            insert("s1");
            return true;
        },
        [&reason](Connection &failed) { reason = failed.errorText(); }));
    EXPECT_FALSE(reason.isEmpty()) << "the report keeps the database's reason";
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(rows(), 0);
}

QELVO_BACKEND_TESTS(ScopedTransactionTest);

} // namespace
