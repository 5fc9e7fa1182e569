/*
 * Builds the database that the derived tests start from and gives them short ways to query it and
 * to make files. setUpDatabase applies the schema texts first, then points db at the test's
 * connection, and calls fill last. A derived fill can therefore insert rows and copy
 * db.m_pConnection.
 */
#include "SqlDbFixture.h"

#include "TestData.h"

#include "platform/ado/Catalogs.h"

#include <QFile>

namespace {

QString schemaText(const QString &path)
{
    QFile schema(path);
    // EXPECT_ records the failure and goes on, as ASSERT_ cannot be used in a function that
    // returns a value; an unopened file then yields empty text.
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(schema.readAll());
}

} // namespace

void SqlDbFixture::setUpDatabase()
{
    // QoLogManager, TBX_File and TBX_File_Slave as the shared schema makes them.
    for (const QString &path : {testDataFolder() + QStringLiteral("schema.sql"),
                                QStringLiteral(QELVO_SCHEMA_DIR "/main-001-database-library.sql"),
                                QStringLiteral(QELVO_SCHEMA_DIR "/main-003-data-browser.sql")})
        createSchema(schemaText(path));
    for (const QString &name : schemaFiles()) {
        const QString ddl = schemaText(QStringLiteral(QELVO_SCHEMA_DIR "/") + name);
        if (name.startsWith(u"picture-"))
            createSchemaIn(QString::fromLatin1(qelvo::ado::Catalogs::picture), ddl);
        else
            createSchema(ddl);
    }
    // The test's connection, held by the fixture; the wrapper shares it without owning it.
    db.m_pConnection =
        std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    fill();
}

void SqlDbFixture::run(const QString &sql, const QVariantList &values)
{
    // Zero affected rows pass, only a negative result fails. ASSERT_ leaves run alone, so the
    // calling test continues after a failure.
    ASSERT_GE(connection().execute(sql, values), 0) << connection().errorText().toStdString();
}

QVariant SqlDbFixture::scalar(const QString &sql, const QVariantList &values)
{
    return connection().scalar(sql, values);
}

QStringList SqlDbFixture::captions() const
{
    QStringList out;
    for (const MessageBoxRequest &box : boxes.boxes())
        out << box.caption;
    return out;
}

void SqlDbFixture::writeFiles(const QList<const char *> &names)
{
    for (const char *name : names) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(QByteArray(name) + " bytes");
    }
}
