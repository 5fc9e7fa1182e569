/*
 * Runs the pending schema scripts and records each in SchemaHistory, so that a recorded name
 * stands for a script that went through. apply() makes sure of the history table, reads the
 * recorded names once, then takes the files in the order given and stops at the first failure.
 */
#include "SchemaApplier.h"

#include "Connection.h"
#include "ScopedTransaction.h"

#include <QSqlQuery>

namespace qelvo::db {

namespace {

const char *historyTable = "CREATE TABLE IF NOT EXISTS SchemaHistory ("
                           "cFileName TEXT NOT NULL PRIMARY KEY, tApplied DATETIME DEFAULT NOW)";

} // namespace

bool SchemaApplier::ensureHistory(QString *error)
{
    if (m_connection.executeScript(m_connection.dialect().translateDdl(QString::fromLatin1(historyTable))))
        return true;
    *error = m_connection.errorText();
    return false;
}

QStringList SchemaApplier::history()
{
    QStringList names;
    if (!m_connection.tableInfo(QStringLiteral("SchemaHistory")).exists())
        return names;
    const std::unique_ptr<QSqlQuery> query =
        m_connection.select(QStringLiteral("SELECT cFileName FROM SchemaHistory ORDER BY cFileName"));
    if (!query)
        return names;
    while (query->next())
        names << query->value(0).toString();
    query->finish();
    return names;
}

bool SchemaApplier::apply(const QList<SchemaFile> &files, QStringList *applied, QString *error)
{
    if (!ensureHistory(error))
        return false;
    // Read once before the loop, so the names within one call have to differ. The comparison
    // ignores case: a recorded "Main-01.sql" also covers "main-01.sql".
    const QStringList done = history();
    for (const SchemaFile &file : files) {
        if (done.contains(file.name, Qt::CaseInsensitive))
            continue;
        // A file is applied whole or not at all; after a failure the connection forgets what
        // it had read of the tables.
        if (!ScopedTransaction::Run(m_connection, ScopedTransaction::Read, [&] {
                // The name is inserted only after the script succeeded, and a row count other than
                // 1 fails the file too.
                return m_connection.executeScript(m_connection.dialect().translateDdl(file.text)) &&
                       m_connection.execute(
                           QStringLiteral("INSERT INTO SchemaHistory (cFileName) VALUES (?)"),
                           QVariantList{file.name}) == 1;
            })) {
            *error = QStringLiteral("%1: %2").arg(file.name, m_connection.errorText());
            m_connection.schemaChanged();
            return false;
        }
        // On a later failure the list still holds the files that went through before it.
        if (applied)
            applied->append(file.name);
    }
    return true;
}

} // namespace qelvo::db
