// A new-material save killed at a random moment leaves no half record: each material has its
// picture and its supplier row, and no picture or supplier row is left without its material.
#include "MaterialDatabase.h"
#include "NewMaterialSteps.h"

#include "draw/dialogs/ControlId.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QImage>
#include <QPushButton>

namespace {

const char *const SalesVariable = "QELVO_KILLED_SAVER_SALES";

class NewMaterialKillTest : public MaterialDatabase
{
protected:
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Fabric"), QString());
        run(QStringLiteral("INSERT INTO JqBasicUnit (cUnitNo, cUnitName) VALUES ('1', 'm')"));
    }
};

TEST_P(NewMaterialKillTest, ASaverKilledAnywhereLeavesNoHalfMaterial)
{
    QProcessEnvironment values;
    values.insert(QLatin1String(SalesVariable),
                  database().connectionString(QStringLiteral("Sales")).toString());
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        QStringLiteral("KilledMaterialSaver.DISABLED_AddsMaterialsUntilKilled"), values,
        QStringLiteral("saving"), {.storedMarker = QStringLiteral("saved")}, [this](int round) {
            // Each material comes with its picture (in the picture catalog) and its supplier
            // row, and nothing points at a material that is not there.
            const QString material = QStringLiteral("(SELECT MID FROM JqMaterial)");
            EXPECT_EQ(
                count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID NOT IN ") + material), 0)
                << round;
            EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial"), QStringLiteral("LID NOT IN ") + material),
                      0)
                << round;
            EXPECT_EQ(count(QStringLiteral("JqMaterial"),
                            QStringLiteral("MID NOT IN (SELECT LID FROM jqerppictur.JqPicture)")),
                      0)
                << round;
            EXPECT_EQ(count(QStringLiteral("JqMaterial"),
                            QStringLiteral("MID NOT IN (SELECT LID FROM JqSupplierMaterial)")),
                      0)
                << round;
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_GT(count(QStringLiteral("JqMaterial")), 0) << "the saver got to save";
}

QELVO_BACKEND_TESTS(NewMaterialKillTest);

// The saver: new materials with a picture and a supplier, one after the other, until killed.
TEST(KilledMaterialSaver, DISABLED_AddsMaterialsUntilKilled)
{
    auto connection = std::make_shared<qelvo::ado::Connection>();
    ASSERT_TRUE(connection->open(qelvo::dbtest::SecondProcessValue(SalesVariable)))
        << connection->errorText().toStdString();
    MessageBoxRecorder boxes;
    CSQLDataSetBase data;
    data.m_pConnection = connection;
    TestMaterialContext context(data);
    QTemporaryDir folder;
    context.folder = folder.path() + QLatin1Char('/');
    const QString picture = folder.filePath(QStringLiteral("fabric.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const int lane = qelvo::dbtest::SecondProcessLane();
    const int first = connection->scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterial")).toInt() + 1;
    qelvo::dbtest::WriteMarker("saving");
    for (int n = first;; ++n) {
        CAddNewMatDlg dialog(&context);
        dialog.m_sPicPath = picture;
        dialog.Create();
        NewMaterialSteps::Fill(dialog, QStringLiteral("K%1-%2").arg(lane).arg(n),
                               QStringLiteral("Kill %1-%2").arg(lane).arg(n));
        NewMaterialSteps::Type(dialog, CAddNewMatDlg::SupplierEdit, QStringLiteral("Mill"));
        static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
        qelvo::dbtest::WriteMarker("saved");
    }
}

} // namespace
