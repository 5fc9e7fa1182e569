#include "RecordVersions.h"
#include "BackendTest.h"

using namespace qelvo::ado;

namespace {

class RecordVersionsTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(
            QStringLiteral("CREATE TABLE QoRecordVersion (cKind TEXT NOT NULL, cKey TEXT NOT NULL, "
                           "iVersion INTEGER NOT NULL DEFAULT 0, cModifyMan TEXT, tModifyDate DATETIME, "
                           "PRIMARY KEY (cKind, cKey))"));
    }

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
    EXPECT_EQ(first.version, 0);
    EXPECT_EQ(raise(first, QStringLiteral("ann")), R::Written);
    EXPECT_EQ(first.version, 1);
    EXPECT_EQ(raise(second, QStringLiteral("bob")), R::Refused);
    EXPECT_EQ(second.version, 0);
    const RecordStamp stored =
        RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1"));
    EXPECT_EQ(stored.version, 1);
    EXPECT_EQ(stored.man, QStringLiteral("ann"));
    EXPECT_EQ(stored.time.size(), 19) << stored.time.toStdString();

    // After a reload the second editor saves; the first one's stamp is now behind.
    second = stored;
    EXPECT_EQ(raise(second, QStringLiteral("bob")), R::Written);
    EXPECT_EQ(second.version, 2);
    EXPECT_EQ(raise(first, QStringLiteral("ann")), R::Refused);
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1")).man,
              QStringLiteral("bob"));

    // Stamps are per kind and key: another record is not touched.
    RecordStamp other;
    EXPECT_EQ(raise(other, QStringLiteral("ann"), QStringLiteral("M2")), R::Written);
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("JqTemplete"), QStringLiteral("M1")).version,
              0);
}

TEST_P(RecordVersionsTest, ARaiseRolledBackLeavesTheStampAsItWas)
{
    RecordStamp stamp;
    ASSERT_TRUE(connection().beginWriteTransaction());
    ASSERT_EQ(raise(stamp, QStringLiteral("ann")), RecordVersions::Raise::Written);
    ASSERT_TRUE(connection().rollback());
    EXPECT_EQ(RecordVersions::Read(connection(), QStringLiteral("TBX_File"), QStringLiteral("M1")).version,
              0);
    // A statement that fails is a failed raise, not a refusal.
    refuseWhen(connection(), QStringLiteral("RefuseStamps"), QStringLiteral("INSERT"),
               QStringLiteral("QoRecordVersion"), QStringLiteral("1 = 1"));
    RecordStamp lost;
    EXPECT_EQ(raise(lost, QStringLiteral("ann")), RecordVersions::Raise::Failed);
}

QELVO_BACKEND_TESTS(RecordVersionsTest);

} // namespace
