/*
 * Creates the shared tables from the schema scripts, writes the two blob source files and only
 * then runs the base fixture's set-up. The row readers paste table and column names into the
 * SELECT text and bind only the key, so the names must be literals of the tests. The readers need
 * a live connection, so a test calls them before disconnect().
 */
#include "DrawingTablesFixture.h"

#include <QFile>

namespace {

// A short write counts as a failure, just like a file that does not open.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void DrawingTablesFixture::setUpDatabase()
{
    // Users, template sheets, resources and colours, beside the library's own tables.
    for (const char *name : {"main-002-client-shell.sql", "main-004-template-sheets.sql",
                             "main-005-design-resources.sql", "main-007-colours.sql"}) {
        QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/") + QLatin1String(name));
        // A failed assertion leaves this function at once, so the base set-up is then not run.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly)) << name;
        createSchema(QString::fromUtf8(schema.readAll()));
    }
    picture = folder.filePath(QStringLiteral("picture.png"));
    thumbnail = folder.filePath(QStringLiteral("thumbnail.png"));
    // Only the path is set. No file is written there, so opening it for reading fails.
    missing = folder.filePath(QStringLiteral("missing.png"));
    ASSERT_TRUE(writeFile(picture, pictureBytes));
    ASSERT_TRUE(writeFile(thumbnail, thumbnailBytes));
    SqlDbFixture::setUpDatabase();
}

QVariant DrawingTablesFixture::cell(const QString &table, const QString &column, const QString &key,
                                    const QString &keyColumn)
{
    return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, keyColumn), {key});
}

int DrawingTablesFixture::rowCount(const QString &table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

QDateTime DrawingTablesFixture::timeCell(const QString &table, const QString &column, const QString &key)
{
    CSQLDataSetBase reader(db);
    // A recordset of its own keeps this query out of the one that db may still hold open.
    reader.m_pRecordset = std::make_shared<AdoRecordset>();
    reader.ExecSql(QStringLiteral("SELECT %1 FROM %2 WHERE MID = ?").arg(column, table), QVariantList{key});
    return QDateTime::fromString(reader.GetFieldValue(column), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void DrawingTablesFixture::disconnect()
{
    db.m_pConnection.reset();
}
