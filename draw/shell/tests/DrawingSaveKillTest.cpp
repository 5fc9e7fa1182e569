// A drawing save killed at a random moment leaves the record whole: the stored drawing and
// the record's edit stamp come from the same save (each save adds one curve and raises the
// stamp once), and the stored drawing reads back.
#include "DocumentFixture.h"

#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/testing/SecondProcess.h"

namespace {

const char *const InstallationVariable = "QELVO_KILLED_DRAWING_INSTALLATION";
const char *const SalesVariable = "QELVO_KILLED_DRAWING_SALES";

QString Record(int lane)
{
    return QStringLiteral("K%1").arg(lane);
}

class DrawingSaveKillTest : public DocumentFixture
{
};

TEST_P(DrawingSaveKillTest, ASaverKilledAnywhereLeavesTheDrawingWithItsStamp)
{
    const qelvo::dbtest::KillRounds rounds;
    for (int lane = 0; lane < rounds.lanes; ++lane)
        AddRecord(Record(lane), QStringLiteral("k.qod"), QStringLiteral("1"), KernelDrawing(1));
    QProcessEnvironment values;
    values.insert(QLatin1String(InstallationVariable), database().connectionString().toString());
    values.insert(QLatin1String(SalesVariable), salesConnection().toString());
    int saves = 0;
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        QStringLiteral("KilledDrawingSaver.DISABLED_SavesTheDrawingUntilKilled"), values,
        QStringLiteral("saving"), rounds, [&](int round) {
            saves = 0;
            for (int lane = 0; lane < rounds.lanes; ++lane) {
                CZqLayer stored;
                ASSERT_TRUE(stored.FromQodBytes(Blob(Record(lane)))) << round << " " << lane;
                const int version =
                    qelvo::ado::RecordVersions::Read(m_sales, QStringLiteral("TBX_File"), Record(lane))
                        .version;
                EXPECT_EQ(stored.GetCurveApt().GetSize() - 1, version) << round << " " << lane;
                saves += version;
            }
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_GT(saves, 0) << "the savers got to save";
}

QELVO_BACKEND_TESTS(DrawingSaveKillTest);

// The saver: the user opens the drawing of its lane and adds a curve and saves, again and
// again, until it is killed.
TEST(KilledDrawingSaver, DISABLED_SavesTheDrawingUntilKilled)
{
    QTemporaryDir program;
    MessageBoxRecorder boxes;
    const QString failure =
        DocumentFixture::ConnectSecondUser(qelvo::dbtest::SecondProcessValue(InstallationVariable),
                                           qelvo::dbtest::SecondProcessValue(SalesVariable), program.path(),
                                           QStringLiteral("killed"), QStringLiteral("killed saver"));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QString record = Record(qelvo::dbtest::SecondProcessLane());
    CSketchloomDoc document;
    document.OnNewDocument();
    document.m_strMID = record;
    ASSERT_TRUE(document.LoadFromDB(record, QStringLiteral("k.qod"), QStringLiteral("1")) &&
                document.UpdateTitle());
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int n = 1;; ++n) {
        CZqCurve curve;
        curve.Add(CZqPoint(n, 0, 50), 0);
        curve.Add(CZqPoint(n, 100, 50), 0);
        document.Layer().AddCurve(curve);
        document.Layer().DaoSaveTempFile();
        document.OnFileSave();
        ASSERT_FALSE(document.IsModified()) << "the save was not stored";
    }
}

} // namespace
