/*
 * Checks that tests can start from catalogs filled once and then copied. The fixture names its
 * content by a key and supplies the fill, which writes one row to the main catalog and one to the
 * picture catalog. The tests then ask for further databases under a key, with fills that count
 * their calls or fail, to show that a fill runs once per key and that its outcome, good or bad, is
 * kept.
 */
#include "BackendTest.h"
#include "Catalogs.h"

using namespace qelvo::ado;
using qelvo::dbtest::TestDatabase;

namespace {

const QString kPrefilledRowsKey = QStringLiteral("prefilled database test: a sheet and its picture");

class PrefilledDatabaseTest : public qelvo::dbtest::BackendTest
{
protected:
    QString prefillKey() const override { return kPrefilledRowsKey; }
    // The picture catalog is filled through a connection of its own, made from the main connection
    // string with the catalog exchanged. The steps are chained with &&, so the first failure stops
    // the rest, and an insert counts as done when it reports exactly one row.
    bool prefill(Connection &main, QString *error) override
    {
        ConnectionString pictures = main.connectionString();
        pictures.setCatalog(QString::fromLatin1(Catalogs::picture));
        Connection picture;
        const bool filled =
            main.executeScript(main.dialect().translateDdl(
                QStringLiteral("CREATE TABLE Sheet (MID TEXT NOT NULL PRIMARY KEY, cTempleteNo TEXT)"))) &&
            main.execute(QStringLiteral("INSERT INTO Sheet (MID, cTempleteNo) VALUES ('s1', 'T-1')")) == 1 &&
            picture.open(pictures) &&
            picture.executeScript(picture.dialect().translateDdl(
                QStringLiteral("CREATE TABLE JqPicture (MID TEXT NOT NULL PRIMARY KEY, LID TEXT)"))) &&
            picture.execute(QStringLiteral("INSERT INTO JqPicture (MID, LID) VALUES ('p1', 's1')")) == 1;
        // Either connection may be the one that failed, so the reason is put together from both.
        if (!filled)
            *error = main.errorText() + picture.errorText();
        return filled;
    }

    static int sheets(Connection &on)
    {
        return on.scalar(QStringLiteral("SELECT COUNT(*) FROM Sheet")).toInt();
    }
};

TEST_P(PrefilledDatabaseTest, EachTestStartsFromTheFilledCatalogs)
{
    // The join gives T-1 only if both catalogs were filled and the main connection can reach the
    // picture catalog by its prefix.
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT s.cTempleteNo FROM Sheet s JOIN jqerppictur.JqPicture p "
                                         "ON p.LID = s.MID"))
                  .toString(),
              QStringLiteral("T-1"));
    // The copy is this test's own: what it writes reaches neither the template nor the next copy.
    ASSERT_EQ(
        connection().execute(QStringLiteral("INSERT INTO Sheet (MID, cTempleteNo) VALUES ('s2', 'T-2')")), 1)
        << connection().errorText().toStdString();
    TestDatabase next(provider());
    // This fill can only fail, so createFrom succeeds below just because the key is already known
    // and the fill is not called.
    const auto fillAgain = [](const TestDatabase &, QString *error) {
        *error = QStringLiteral("filled a second time");
        return false;
    };
    QString error;
    ASSERT_TRUE(next.createFrom(kPrefilledRowsKey, fillAgain, &error)) << error.toStdString();
    Connection other;
    ASSERT_TRUE(other.open(next.connectionString())) << other.errorText().toStdString();
    // The new copy holds the one row of the fill, while this test's own database has that row and
    // s2.
    EXPECT_EQ(sheets(other), 1);
    EXPECT_EQ(sheets(connection()), 2);
}

TEST_P(PrefilledDatabaseTest, AFillThatFailsGivesItsReasonToEveryTestThatAsks)
{
    int fills = 0;
    const auto failingFill = [&fills](const TestDatabase &, QString *error) {
        ++fills;
        *error = QStringLiteral("the schema file is missing");
        return false;
    };
    const QString key = QStringLiteral("prefilled database test: a fill that fails");
    // The second request uses a new TestDatabase, yet it gets the same reason while the counter
    // stays at 1. The failure is therefore remembered by key and not in the object.
    for (int ask = 0; ask < 2; ++ask) {
        TestDatabase database(provider());
        QString error;
        EXPECT_FALSE(database.createFrom(key, failingFill, &error)) << ask;
        EXPECT_EQ(error, QStringLiteral("the schema file is missing")) << ask;
    }
    EXPECT_EQ(fills, 1);
}

} // namespace

QELVO_BACKEND_TESTS(PrefilledDatabaseTest);
