#pragma once

#include "ConnectionString.h"
#include "Dialect.h"
#include "Parameters.h"
#include "TableInfo.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <map>
#include <memory>

namespace qelvo::ado {

class SqliteStatement;

// One open connection to the shared database: the main catalog of the connection string
// with the picture and system catalogs beside it. Statements run with bound parameters;
// failures give false (or -1) and leave the provider's error text in errorText().
class Connection
{
public:
    enum class OpenMode
    {
        Existing,       // every catalog must exist already
        CreateCatalogs, // missing catalogs are created empty
    };

    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open(const ConnectionString &connectionString, OpenMode mode = OpenMode::Existing);
    bool open(const QString &connectionString, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const;

    const ConnectionString &connectionString() const { return m_connectionString; }
    const Dialect &dialect() const { return *m_dialect; }
    Provider provider() const { return m_dialect->provider(); }

    // Runs a statement; the number of rows it changed, or -1 on failure.
    int execute(const QString &sql, const Parameters &parameters = {});
    // Runs statements separated by ';' (schema and seed files) without parameters.
    bool executeScript(const QString &script);
    // The first column of the first row; an invalid value when there is no row or on failure.
    QVariant scalar(const QString &sql, const Parameters &parameters = {});
    // Runs a selection (forward only), prepared anew each time; the caller reads it and lets
    // it go before the next schema change. Null on failure.
    std::unique_ptr<QSqlQuery> select(const QString &sql, const Parameters &parameters = {});
    // The same selection on SQLite's own statement interface, prepared and bound; null on
    // PostgreSQL and for a statement that select() must run (and report on) instead.
    std::unique_ptr<SqliteStatement> selectOnSqlite(const QString &sql, const Parameters &parameters = {});

    bool beginTransaction();
    // A transaction that writes (Dialect::beginWrite).
    bool beginWriteTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const { return m_inTransaction; }

    // The database server's clock.
    QDateTime serverTime();
    // The server's time as "yyyy-MM-dd HH:mm:ss".
    QString serverTimeText();

    // Whether a catalog of this database exists (a file beside the main catalog's, or a
    // schema of the database).
    bool catalogExists(const QString &catalog);
    // Removes a catalog that this connection does not have open, with all its tables.
    bool dropCatalog(const QString &catalog);

    // Runs a stored procedure of the layer (updateData, setcol, ...) by name.
    bool callProcedure(const QString &name, const QVariantList &arguments);

    // Columns and primary key of a table, read once per connection.
    TableInfo tableInfo(const QString &table);
    // The type of a column of a selection's result, as the database declares it.
    FieldType fieldType(const QSqlField &field);
    // Forgets what was read of the schema (after schema changes).
    void schemaChanged();

    QString errorText() const { return m_errorText; }
    void setErrorText(const QString &text) { m_errorText = text; }
    QSqlDatabase database() const;
    // Sets host, port, database and login of a QtSql PostgreSQL connection.
    static void configurePostgres(QSqlDatabase &db, const ConnectionString &connectionString);

private:
    bool openSqlite(OpenMode mode);
    bool useRollbackJournal(QSqlQuery &query, const QString &schema);
    bool recovering(const QSqlQuery &query, const std::function<bool()> &step);
    bool openPostgres(OpenMode mode);
    bool fail(const QString &text);
    bool failWith(const QSqlError &error);
    QSqlQuery *prepared(const QString &sql);
    void probeSelection();

    QString m_name;
    ConnectionString m_connectionString;
    std::unique_ptr<Dialect> m_dialect;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_statements; // prepared statements without results
    QHash<QString, TableInfo> m_tables;
    QString m_selectionProbe;
    QString m_errorText;
    bool m_inTransaction = false;
};

} // namespace qelvo::ado
