/*
 * Checks that drawing rows of an account set get real drawing bytes and pictures, both when a demo
 * account set is created and when DemoDrawingBlobs is run by hand. The helper create makes the
 * account set and opens m_main on it; the tests then read rows back through that connection. The
 * last test skips create on purpose, to see how filling fails without the table.
 */
#include "DemoDrawingBlobs.h"
#include "BackendTest.h"
#include "CZqLayer.h"
#include "DatabaseCreator.h"
#include "DemoDrawing.h"

#include <QImage>
#include <QSqlQuery>

using namespace qelvo::ado;
using namespace qelvo::db;

namespace {

class DemoDrawingBlobsTest : public qelvo::dbtest::BackendTest
{
protected:
    // A new account set with the schema, and with the demo seed when asked.
    void create(bool demo)
    {
        // The test's own database supplies the server settings, while the new account set gets the
        // name Demo.
        DatabaseOptions options;
        options.server = database().connectionString();
        options.accountSet = QStringLiteral("Demo");
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QStringLiteral("Adm1n-pass");
        // Without the seed the tables start without the demo rows, so a test can insert its own
        // and know exactly which ones fill will meet.
        if (demo) {
            options.seedFile = QStringLiteral(QELVO_SEED_FILE);
            options.demoDrawings = true;
        }
        DatabaseCreator creator(options);
        ASSERT_TRUE(creator.create(nullptr)) << creator.errorText().toStdString();
        // Comes after create, as the account set has to exist before it can be opened.
        ASSERT_TRUE(m_main.open(database().connectionString(QStringLiteral("Demo"))));
    }

    struct StoredDrawing
    {
        QString name;
        QString paperState;
        QByteArray file, picture, thumbnail;
        qint64 sizeKb;
    };

    // A failed select gives an empty list, which the caller's check of the size then reports.
    std::vector<StoredDrawing> drawings()
    {
        std::vector<StoredDrawing> result;
        const auto rows = m_main.select(
            QStringLiteral("SELECT cFileName, cPaperState, iFile, iImage, iMinPicture, iFileSize "
                           "FROM TBX_File WHERE cType = 'Draw' ORDER BY cFileName"));
        while (rows && rows->next())
            result.push_back({rows->value(0).toString(), rows->value(1).toString(),
                              rows->value(2).toByteArray(), rows->value(3).toByteArray(),
                              rows->value(4).toByteArray(), rows->value(5).toLongLong()});
        return result;
    }

    Connection m_main;
};

TEST_P(DemoDrawingBlobsTest, EveryDemoDrawingRowHoldsAKernelDrawingWithPictures)
{
    create(true);
    const std::vector<StoredDrawing> stored = drawings();
    // Stops here on a wrong number, since the loop below would pass without a check on an empty
    // list.
    ASSERT_EQ(stored.size(), 3u);
    QStringList states;
    for (const StoredDrawing &drawing : stored) {
        SCOPED_TRACE(drawing.name.toStdString());
        CZqLayer layer;
        ASSERT_TRUE(layer.FromQodBytes(drawing.file)) << layer.GetLastError().toStdString();
        EXPECT_GE(layer.GetCurveApt().GetSize(), 3);
        // To the nearest kilobyte: 2559 bytes give 2 and 2560 give 3.
        EXPECT_EQ(drawing.sizeKb, (drawing.file.size() + 512) / 1024);
        const QImage thumbnail = QImage::fromData(drawing.thumbnail, "JPEG");
        EXPECT_EQ(thumbnail.size(), QSize(DemoDrawing::ThumbnailSide, DemoDrawing::ThumbnailSide));
        EXPECT_FALSE(QImage::fromData(drawing.picture, "JPEG").isNull());
        states.append(drawing.paperState);
    }
    // The rows come in order of their names, so the states are sorted before they are compared as
    // a list. Each of 0, 1 and 2 must occur once.
    states.sort();
    EXPECT_EQ(states, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_P(DemoDrawingBlobsTest, FillsOnlyDrawingRowsWithoutAFile)
{
    create(false);
    const QByteArray kept("kept drawing bytes");
    // One row that fill has to change and two that it must leave alone: a drawing that already has
    // bytes, and a row of another type whose file is null.
    const struct
    {
        const char *name;
        const char *type;
        QVariant file;
    } rows[] = {
        {"empty drawing", "Draw", QVariant(QMetaType(QMetaType::QByteArray))},
        {"stored drawing", "Draw", kept},
        {"uploaded file", "Outer", QVariant(QMetaType(QMetaType::QByteArray))},
    };
    for (const auto &row : rows)
        ASSERT_EQ(
            m_main.execute(QStringLiteral("INSERT INTO TBX_File (cFileName, cType, iFile) VALUES (?, ?, ?)"),
                           QVariantList{QString::fromUtf8(row.name), QString::fromUtf8(row.type), row.file}),
            1)
            << m_main.errorText().toStdString();

    DemoDrawingBlobs blobs(m_main);
    // fill returns the number of rows it filled, here just the empty drawing.
    EXPECT_EQ(blobs.fill(), 1) << blobs.errorText().toStdString();
    const auto file = [this](const char *name) {
        return m_main.scalar(QStringLiteral("SELECT iFile FROM TBX_File WHERE cFileName = ?"),
                             QVariantList{QString::fromUtf8(name)});
    };
    CZqLayer layer;
    EXPECT_TRUE(layer.FromQodBytes(file("empty drawing").toByteArray()));
    EXPECT_EQ(file("stored drawing").toByteArray(), kept);
    EXPECT_TRUE(file("uploaded file").isNull());
    // The row filled by the first call now has a file, so a second call finds nothing to do.
    EXPECT_EQ(blobs.fill(), 0);
}

TEST_P(DemoDrawingBlobsTest, AMissingTableIsAClearFailure)
{
    // Opens the test database itself, where this test has created no schema, so TBX_File is not
    // there.
    ASSERT_TRUE(m_main.open(database().connectionString()));
    DemoDrawingBlobs blobs(m_main);
    // -1 stands apart from 0, which means that there was nothing to fill.
    EXPECT_EQ(blobs.fill(), -1);
    EXPECT_FALSE(blobs.errorText().isEmpty());
}

QELVO_BACKEND_TESTS(DemoDrawingBlobsTest);

} // namespace
