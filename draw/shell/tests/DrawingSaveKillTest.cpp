// A drawing save killed at a random moment leaves the record whole, for a plain drawing and
// for the sheet's spec, work-up and procedure drawings: the stored drawing and the record's
// edit stamp come from the same save (each save adds one curve and raises the stamp once),
// and the stored drawing reads back.
#include "DocumentFixture.h"
#include "SecondDrawingUser.h"

#include "platform/ado/RecordVersions.h"
#include "platform/ado/testing/SecondProcess.h"

namespace {

QString Record(int lane)
{
    return QStringLiteral("K%1").arg(lane);
}

// The kind of drawing each lane saves, the lanes taking them in turn.
struct DrawingKind
{
    int documentType;
    const char *fileType;
};
constexpr DrawingKind Kinds[] = {{0, "Style"}, {2, "Spec"}, {3, "WorkUp"}, {4, "Procedure"}};

const DrawingKind &KindOf(int lane)
{
    return Kinds[lane % std::size(Kinds)];
}

class DrawingSaveKillTest : public DocumentFixture
{
};

TEST_P(DrawingSaveKillTest, ASaverKilledAnywhereLeavesTheDrawingWithItsStamp)
{
    const qelvo::dbtest::KillRounds rounds{.storedMarker = QStringLiteral("saved")};
    for (int lane = 0; lane < rounds.lanes; ++lane) {
        AddRecord(Record(lane), QStringLiteral("k.qod"), QStringLiteral("1"), KernelDrawing(1));
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = ? WHERE MID = ?"),
            {QLatin1String(KindOf(lane).fileType), QStringLiteral("T%1").arg(lane), Record(lane)});
    }
    QProcessEnvironment values;
    values.insert(QLatin1String(second_drawing_user::InstallationVariable),
                  database().connectionString().toString());
    values.insert(QLatin1String(second_drawing_user::SalesVariable), salesConnection().toString());
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        QStringLiteral("KilledDrawingSaver.DISABLED_SavesTheDrawingUntilKilled"), values,
        QStringLiteral("saving"), rounds, [&](int round) {
            for (int lane = 0; lane < rounds.lanes; ++lane) {
                CZqLayer stored;
                ASSERT_TRUE(stored.FromQodBytes(Blob(Record(lane)))) << round << " " << lane;
                const int version =
                    qelvo::ado::RecordVersions::Read(m_sales, QStringLiteral("TBX_File"), Record(lane))
                        .version;
                EXPECT_EQ(stored.GetCurveApt().GetSize() - 1, version)
                    << round << " " << KindOf(lane).fileType;
            }
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    for (int lane = 0; lane < rounds.lanes; ++lane)
        EXPECT_GT(qelvo::ado::RecordVersions::Read(m_sales, QStringLiteral("TBX_File"), Record(lane)).version,
                  0)
            << "the saver of a " << KindOf(lane).fileType << " drawing got to save";
}

QELVO_BACKEND_TESTS(DrawingSaveKillTest);

// The saver: the second user opens the drawing of its lane as a drawing of the lane's kind,
// adds a curve and saves, again and again, until it is killed.
TEST(KilledDrawingSaver, DISABLED_SavesTheDrawingUntilKilled)
{
    second_drawing_user::Program program;
    ASSERT_TRUE(program.connected());
    const int lane = qelvo::dbtest::SecondProcessLane();
    CSketchloomDoc document;
    document.OnNewDocument();
    document.m_strMID = Record(lane);
    ASSERT_TRUE(document.LoadFromDB(Record(lane), QStringLiteral("k.qod"), QStringLiteral("1")) &&
                document.UpdateTitle());
    document.m_nDocType = KindOf(lane).documentType;
    qelvo::dbtest::WriteMarker("saving");
    for (;;) {
        second_drawing_user::DrawCurve(document.Layer());
        document.OnFileSave();
        ASSERT_FALSE(document.IsModified()) << "the save was not stored";
        qelvo::dbtest::WriteMarker("saved");
    }
}

} // namespace
