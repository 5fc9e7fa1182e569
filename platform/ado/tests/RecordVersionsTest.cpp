/*
 * Guards records against lost updates with version stamps kept in one table by kind and key. An
 * editor reads a stamp, then raises it when saving; the raise is written if the stored version is
 * still the one it read and refused if somebody was faster. Writers that are not editors raise
 * stamps without a version to compare, for one record or for a whole selection, which makes
 * earlier readers stale. The tests run these calls in turn on one connection and read the table
 * back to see what was stored.
 */
#include "RecordVersions.h"
#include "BackendTest.h"

using namespace qelvo::ado;

namespace {

class RecordVersionsTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        // The primary key allows one stamp per kind and key, so two first saves of one record
        // cannot both insert a row.
        createSchema(
            QStringLiteral("CREATE TABLE QoRecordVersion (cKind TEXT NOT NULL, cKey TEXT NOT NULL, "
                           "iVersion INTEGER NOT NULL DEFAULT 0, cModifyMan TEXT, tModifyDate DATETIME, "
                           "PRIMARY KEY (cKind, cKey))"));
    }

    // The stamp is passed by reference because a written raise moves it to the new version, ready
    // for the editor's next save. A refused raise leaves it as it was.
    RecordVersions::Raise raise(RecordStamp &stamp, const QString &user,
                                const QString &key = QStringLiteral("M1"))
    {
        return RecordVersions::RaiseFrom(connection(), QStringLiteral("TBX_File"), key, stamp, user);
    }
};

TEST_P(RecordVersionsTest, OfTwoSavesFromOneVersionOnlyTheFirstIsWritten)
{
    using R = RecordVersions::Raise;
    // Two editors open the record before it has a stamp, then save one after the other.
    RecordStamp first = RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"));
    RecordStamp second = first;
    // A record without a row in the table reads as version 0, so a missing stamp needs no special
    // handling by the caller.
    EXPECT_EQ(first.version, 0);
    EXPECT_EQ(raise(first, QStringLiteral("ann")), R::Written);
    EXPECT_EQ(first.version, 1);
    // The second stamp still carries 0 while the table now holds 1, so this save would overwrite
    // ann's work unseen.
    EXPECT_EQ(raise(second, QStringLiteral("bob")), R::Refused);
    EXPECT_EQ(second.version, 0);
    const RecordStamp stored =
        RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"));
    EXPECT_EQ(stored.version, 1);
    EXPECT_EQ(stored.man, QStringLiteral("ann"));
    // A length of 19 is a time to the second, as in 2026-01-05 08:03:09.
    EXPECT_EQ(stored.time.size(), 19) << stored.time.toStdString();

    // After a reload the second editor saves; the first one's stamp is now behind.
    second = stored;
    EXPECT_EQ(raise(second, QStringLiteral("bob")), R::Written);
    EXPECT_EQ(second.version, 2);
    // The first editor's stamp stands at 1 from its own save, but bob has raised the stored one to
    // 2.
    EXPECT_EQ(raise(first, QStringLiteral("ann")), R::Refused);
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1")).man,
              QStringLiteral("bob"));

    // Stamps are per kind and key: another record is not touched.
    RecordStamp other;
    // M2 has no stamp yet, so a fresh stamp of version 0 fits it, whatever version M1 has reached.
    EXPECT_EQ(raise(other, QStringLiteral("ann"), QStringLiteral("M2")), R::Written);
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("JqTemplete"), QStringLiteral("M1")).version,
              0);
}

TEST_P(RecordVersionsTest, ARaiseRolledBackLeavesTheStampAsItWas)
{
    RecordStamp stamp;
    // The raise joins the transaction the caller has opened, so the stamp and the record it
    // protects can be saved or undone together.
    ASSERT_TRUE(connection().beginWriteTransaction());
    ASSERT_EQ(raise(stamp, QStringLiteral("ann")), RecordVersions::Raise::Written);
    ASSERT_TRUE(connection().rollback());
    // The table is read again because a rollback cannot reach the stamp object in memory.
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1")).version,
              0);
    // A statement that fails is a failed raise, not a refusal.
    refuseWhen(connection(), QStringLiteral("RefuseStamps"), QStringLiteral("INSERT"),
               QStringLiteral("QoRecordVersion"), QStringLiteral("1 = 1"));
    RecordStamp lost;
    EXPECT_EQ(raise(lost, QStringLiteral("ann")), RecordVersions::Raise::Failed);
}

TEST_P(RecordVersionsTest, AWriteOutsideTheEditorsRefusesEveryEditorThatReadTheRecordBefore)
{
    using R = RecordVersions::Raise;
    // This raise takes no expected version, so it cannot be refused for being stale. Its result
    // tells just whether the write worked.
    const auto raiseAny = [this](const QString &user) {
        return RecordVersions::RaiseAny(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"), user);
    };
    // No stamp yet: the write makes the first one, and an editor that read none is refused.
    RecordStamp unstamped;
    ASSERT_TRUE(raiseAny(QStringLiteral("importer")));
    // The importer's write made version 1, while this stamp still carries 0.
    EXPECT_EQ(raise(unstamped, QStringLiteral("ann")), R::Refused);
    RecordStamp read = RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"));
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(read.man, QStringLiteral("importer"));

    // A stamp an editor saved: the write raises it past the editor's, naming its user.
    ASSERT_EQ(raise(read, QStringLiteral("ann")), R::Written);
    // Ann's save took the stamp from 1 to 2 and this write takes it to 3, so ann's stamp of 2 is
    // refused next.
    ASSERT_TRUE(raiseAny(QStringLiteral("bob")));
    EXPECT_EQ(raise(read, QStringLiteral("ann")), R::Refused);
    const RecordStamp stored =
        RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"));
    EXPECT_EQ(stored.version, 3);
    EXPECT_EQ(stored.man, QStringLiteral("bob"));
    EXPECT_EQ(stored.time.size(), 19) << stored.time.toStdString();

    // The stamp exists by now, so the raise has to change a row, and blocking updates is what
    // makes it fail.
    refuseWhen(connection(), QStringLiteral("RefuseStampChanges"), QStringLiteral("UPDATE"),
               QStringLiteral("QoRecordVersion"), QStringLiteral("1 = 1"));
    EXPECT_FALSE(raiseAny(QStringLiteral("bob")));
}

TEST_P(RecordVersionsTest, AWriteOverManyRecordsRaisesTheStampOfEachOneItSelects)
{
    createSchema(QStringLiteral("CREATE TABLE Filed (MID TEXT, cGroup TEXT)"));
    for (const auto &[key, group] : {std::pair{"M1", "g1"}, {"M2", "g1"}, {"M3", "g2"}})
        ASSERT_GE(connection().execute(QStringLiteral("INSERT INTO Filed (MID, cGroup) VALUES (?, ?)"),
                                       QVariantList{QString::fromLatin1(key), QString::fromLatin1(group)}),
                  0);
    // A selected row without a key has no record to stamp. The raise over g1 below must still
    // succeed, although the stamp table does not accept a NULL key.
    ASSERT_GE(connection().execute(QStringLiteral("INSERT INTO Filed (MID, cGroup) VALUES (NULL, 'g1')")), 0);
    RecordStamp first;
    ASSERT_EQ(raise(first, QStringLiteral("ann")), RecordVersions::Raise::Written);
    // The selection delivers its keys in a column named RecordKey and takes its own bound values,
    // here g1 for the group.
    ASSERT_TRUE(
        RecordVersions::RaiseAnyOf(connection(), QStringLiteral("TBX_File"),
                                   QStringLiteral("SELECT MID AS RecordKey FROM Filed WHERE cGroup = ?"),
                                   QVariantList{QStringLiteral("g1")}, QStringLiteral("bob")));
    const auto stamp = [this](const char *key) {
        return RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QString::fromLatin1(key));
    };
    // M1 goes from ann's 1 to 2, M2 gets its first stamp, and M3 stays at 0 because its group was
    // not selected.
    EXPECT_EQ(stamp("M1").version, 2);
    EXPECT_EQ(stamp("M2").version, 1);
    EXPECT_EQ(stamp("M2").man, QStringLiteral("bob"));
    EXPECT_EQ(stamp("M2").time.size(), 19) << stamp("M2").time.toStdString();
    EXPECT_EQ(stamp("M3").version, 0);
    EXPECT_EQ(raise(first, QStringLiteral("ann")), RecordVersions::Raise::Refused);
}

// A TEST_P body runs only when its suite is instantiated, which this line does for the fixture
// above.
QELVO_BACKEND_TESTS(RecordVersionsTest);

} // namespace
