/*
 * Opens a main catalog together with the picture and system catalogs through QtSql and runs SQL on
 * them, with SQLite files or PostgreSQL schemas as the store. open() picks the dialect, hands over
 * to the routine for the provider and sets the selection probe last. Changes go through execute(),
 * which keeps prepared statements by their text; selections go through select(), which runs the
 * probe and prepares afresh. schemaChanged() and close() empty both caches, of statements and of
 * table descriptions. fail() stores the text that errorText() gives back.
 */
#include "Connection.h"

#include "Catalogs.h"
#include "SqlScript.h"
#include "SqliteStatement.h"
#include "StoredProcedures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

namespace qelvo::ado {

namespace {

// When this many statements are kept, prepared() drops them all before it adds the next, so the
// 257th distinct text leaves a cache of one.
constexpr qsizetype maxCachedStatements = 256;

// Compares schema names rather than catalog names, so a main catalog that is itself the picture or
// system catalog is not attached a second time.
QStringList catalogsBeside(const QString &mainCatalog)
{
    QStringList others;
    for (const char *catalog : {Catalogs::picture, Catalogs::system}) {
        if (Catalogs::schemaName(mainCatalog) != Catalogs::schemaName(QLatin1String(catalog)))
            others << QLatin1String(catalog);
    }
    return others;
}

} // namespace

// The random name keeps this connection apart from others in QtSql's process-wide registry. The
// dialect is set here already because dialect() and provider() dereference it before any open().
Connection::Connection()
    : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces)), m_dialect(Dialect::create(Provider::SQLite))
{
}

Connection::~Connection()
{
    close();
}

// A text that does not parse returns before the other overload runs, so a connection that was open
// stays open.
bool Connection::open(const QString &connectionString, OpenMode mode)
{
    ConnectionString parsed;
    QString error;
    if (!ConnectionString::parse(connectionString, parsed, &error))
        return fail(error);
    return open(parsed, mode);
}

// Closes what was open first, so after a failure the object is closed, not back on its former
// database. close() leaves m_errorText alone, which is why the reason outlives the clean-up below.
bool Connection::open(const ConnectionString &connectionString, OpenMode mode)
{
    close();
    m_connectionString = connectionString;
    m_dialect = Dialect::create(connectionString.provider());
    // The name goes into file names and, through schemaName(), into SQL text where an identifier
    // cannot be bound, so it has to pass this check before either provider's routine uses it.
    if (!Catalogs::isValidName(connectionString.catalog()))
        return fail(QStringLiteral("The catalog name \"%1\" is not valid: letters, digits and _ only.")
                        .arg(connectionString.catalog()));
    const bool opened =
        connectionString.provider() == Provider::SQLite ? openSqlite(mode) : openPostgres(mode);
    if (!opened) {
        close();
        return false;
    }
    QStringList attached;
    for (const QString &catalog : catalogsBeside(connectionString.catalog()))
        attached << Catalogs::schemaName(catalog);
    // Set only after the catalogs are attached, since the probe is built from their schema names;
    // until then it is empty and probeSelection() does nothing.
    m_selectionProbe = m_dialect->selectionProbe(attached);
    return true;
}

// Opens the main catalog's file and attaches the others to the same handle, so that one
// transaction spans them all. In CreateCatalogs mode the missing files come from SQLite itself,
// which creates a file that it opens or attaches.
bool Connection::openSqlite(OpenMode mode)
{
    const QString folder = m_connectionString.dataSource();
    QDir dir(folder);
    if (!dir.exists() && (mode == OpenMode::Existing || !QDir().mkpath(folder)))
        return fail(QStringLiteral("The database folder \"%1\" does not exist.").arg(folder));
    const auto catalogFile = [&dir](const QString &catalog) {
        return dir.absoluteFilePath(catalog + QStringLiteral(".db"));
    };
    const QString mainCatalog = m_connectionString.catalog();
    const QStringList catalogs = QStringList{mainCatalog} + catalogsBeside(mainCatalog);
    // Checked for all catalogs before the first open: SQLite would otherwise create a missing file
    // and hide that the catalog is not there.
    if (mode == OpenMode::Existing) {
        for (const QString &catalog : catalogs) {
            if (!QFileInfo::exists(catalogFile(catalog)))
                return fail(
                    QStringLiteral("The catalog \"%1\" does not exist in \"%2\".").arg(catalog, folder));
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(catalogFile(mainCatalog));
    // Milliseconds: a statement waits up to 10 seconds for another program's lock before it fails
    // as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open())
        return failWith(db.lastError());
    QSqlQuery query(db);
    if (!useRollbackJournal(query, QStringLiteral("main")))
        return false;
    for (const QString &catalog : catalogsBeside(mainCatalog)) {
        const QString schema = Catalogs::schemaName(catalog);
        // A schema name cannot be a bound value, so it is put into the text; the path is bound and
        // may hold quotes or spaces.
        query.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
        query.addBindValue(catalogFile(catalog));
        if (!query.exec())
            return failWith(query.lastError());
        if (!useRollbackJournal(query, schema))
            return false;
    }
    return true;
}

// A transaction that writes rows in the main catalog and their pictures or files in the
// picture catalog commits both files or neither only with a rollback journal: its
// super-journal ties the journals of the files together, where a write-ahead log commits
// each file on its own. A catalog file that an earlier build left in WAL mode changes at the
// open unless another program is in a transaction on it just then: it stays in WAL for this
// connection, and the next connection that opens it changes it.
// The files sync FULL (SQLite's usual default, set here whatever the library was built with):
// the journals reach the disk before the files change, and a file synced OFF is left out of
// the super-journal, so the files would commit one by one again.
bool Connection::useRollbackJournal(QSqlQuery &query, const QString &schema)
{
    const QString journal = QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema);
    // Busy is let through and the synchronous setting below still runs; another error ends the
    // open.
    if (!recovering(query, [&] { return query.exec(journal); }) &&
        query.lastError().nativeErrorCode() != QString::number(SQLITE_BUSY))
        return failWith(query.lastError());
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema)))
        return failWith(query.lastError());
    return true;
}

// The first statement on a catalog file after a program was killed in a commit rolls the
// file back from its hot journal and then removes the commit's super-journal once no journal
// names it. When another program does the same for the commit's other file at that moment,
// the super-journal can vanish under this one: SQLite says "unable to open database file"
// when it vanished before this one opened it, and "disk I/O error" when it vanished before
// this one could delete it, although the file is whole again either way. The step (a prepare
// or a run) is then done again, for at most a second.
bool Connection::recovering(const QSqlQuery &query, const std::function<bool()> &step)
{
    // The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_DELETE is 2570,
    // and 2570 & 0xff gives 10, which is SQLITE_IOERR. The query must be the one that the step
    // runs on, as the error is read from it.
    const auto superJournalRace = [&query] {
        const int primaryCode = query.lastError().nativeErrorCode().toInt() & 0xff;
        return primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_IOERR;
    };
    // The step runs at most 100 times with 99 waits of 10 ms between, about 990 ms. Other errors,
    // and all errors on PostgreSQL, return at once with lastError() still in place for the caller.
    for (int attempt = 1; !step(); ++attempt) {
        if (provider() != Provider::SQLite || !superJournalRace() || attempt == 100)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// Connects to the one database and treats each catalog as a schema in it. The schemas are created
// or checked before search_path is set to the main one.
bool Connection::openPostgres(OpenMode mode)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    configurePostgres(db, m_connectionString);
    if (!db.open())
        return failWith(db.lastError());
    QSqlQuery query(db);
    // Keeps the server from sending a notice for each IF NOT EXISTS below that finds its object
    // there already.
    if (!query.exec(QStringLiteral("SET client_min_messages TO warning")))
        return failWith(query.lastError());
    const QString mainCatalog = m_connectionString.catalog();
    const QStringList catalogs = QStringList{mainCatalog} + catalogsBeside(mainCatalog);
    if (mode == OpenMode::CreateCatalogs) {
        // The extension goes into public, which search_path below includes, so its type is found
        // without a schema prefix whichever catalog is the main one.
        if (!query.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public")))
            return failWith(query.lastError());
        for (const QString &catalog : catalogs) {
            if (!query.exec(
                    QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(Catalogs::schemaName(catalog))))
                return failWith(query.lastError());
        }
    } else {
        for (const QString &catalog : catalogs) {
            // Here the name is compared as a value, with case, while CREATE SCHEMA folds an
            // unquoted name to lower case; schemaName() has to give the lower-case form for both
            // to agree.
            query.prepare(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"));
            query.addBindValue(Catalogs::schemaName(catalog));
            if (!query.exec())
                return failWith(query.lastError());
            if (!query.next())
                return fail(QStringLiteral("The catalog \"%1\" does not exist in the database \"%2\".")
                                .arg(catalog, m_connectionString.database()));
        }
    }
    // A table name without a schema is looked up in the main catalog first and then in public.
    if (!query.exec(QStringLiteral("SET search_path TO %1, public").arg(Catalogs::schemaName(mainCatalog))))
        return failWith(query.lastError());
    // The database's collation, by libc (an ICU one never counts as by code point); the row
    // as JSON has no provider field before PostgreSQL 15, where every collation is libc's.
    if (!query.exec(QStringLiteral("SELECT datcollate, to_jsonb(d) ->> 'datlocprovider' FROM pg_database d "
                                   "WHERE datname = current_database()")))
        return failWith(query.lastError());
    // Matches "C", "posix", "C.UTF-8" and "C.utf8", but not "en_US.UTF-8".
    static const QRegularExpression byCodePoint(QStringLiteral("^(C|POSIX|C\\.UTF-?8)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // next() has to come first, as it moves to the row that the two value() calls read. Without a
    // row the flag becomes false; a provider that is NULL reads as empty text and so does not
    // count as ICU.
    m_dialect->setCollatesByCodePoint(query.next() &&
                                      byCodePoint.match(query.value(0).toString()).hasMatch() &&
                                      query.value(1).toString() != QLatin1String("i"));
    return true;
}

void Connection::configurePostgres(QSqlDatabase &db, const ConnectionString &connectionString)
{
    db.setHostName(connectionString.host());
    // Port 0 means that none was given, and the driver then uses its default.
    if (connectionString.port() > 0)
        db.setPort(connectionString.port());
    db.setDatabaseName(connectionString.database());
    db.setUserName(connectionString.userId());
    db.setPassword(connectionString.password());
    // Seconds: a host that does not answer fails the open instead of holding the caller for the
    // system's own time-out.
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
}

// May be called repeatedly and on a connection that never opened. A transaction still open is
// lost, since its changes were not committed. Queries that select() gave out belong to their
// callers, who must let them go first.
void Connection::close()
{
    m_selectionProbe.clear();
    // The kept queries use the connection, so they go before it is closed and removed.
    m_statements.clear();
    m_tables.clear();
    m_inTransaction = false;
    if (QSqlDatabase::contains(m_name)) {
        {
            // The inner block ends this handle before removeDatabase(), which warns and leaves
            // queries unusable while a copy of the connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool Connection::isOpen() const
{
    // contains() comes first because asking QtSql for an unknown name prints a warning; false
    // keeps the lookup from opening a closed connection.
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

// Gives a statement for execute() by its exact text, so a different space makes another entry. The
// map owns the query: the pointer is good until the entry is erased, the cache fills up, or
// schemaChanged() or close() runs. Null means that the error text is set.
QSqlQuery *Connection::prepared(const QString &sql)
{
    if (!isOpen()) {
        fail(QStringLiteral("The connection is not open."));
        return nullptr;
    }
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return it->second.get();
    auto fresh = std::make_unique<QSqlQuery>(database());
    fresh->setForwardOnly(true);
    if (!recovering(*fresh, [&] { return fresh->prepare(sql); })) {
        failWith(fresh->lastError());
        return nullptr;
    }
    // Emptied before the insertion, so that the new statement is not among those dropped.
    if (m_statements.size() >= maxCachedStatements)
        m_statements.clear();
    return m_statements.emplace(sql, std::move(fresh)).first->second.get();
}

int Connection::execute(const QString &sql, const Parameters &parameters)
{
    QSqlQuery *query = prepared(sql);
    if (!query)
        return -1;
    parameters.bindTo(*query, *m_dialect);
    if (!recovering(*query, [&] { return query->exec(); })) {
        failWith(query->lastError());
        // The failed statement stays in the cache, so it is reset here for the next call with the
        // same text.
        query->finish();
        return -1;
    }
    // Read before finish(), which ends the result that the count belongs to.
    const int rows = query->numRowsAffected();
    query->finish();
    // A statement with result columns is not kept: when another program changes the
    // table, its columns change, which a kept statement does not survive.
    if (query->isSelect())
        m_statements.erase(sql);
    // A driver reports -1 when it cannot tell the number, which callers would take for a failure;
    // it becomes 0.
    return qMax(rows, 0);
}

bool Connection::executeScript(const QString &script)
{
    if (!isOpen())
        return fail(QStringLiteral("The connection is not open."));
    // Emptied before the script too, so that one that stops half way leaves no entries from the
    // old schema. Statements that ran before the failing one keep their effect unless the caller
    // opened a transaction around the script.
    schemaChanged();
    QSqlQuery query(database());
    for (const QString &statement : SqlScript::split(script)) {
        if (!query.exec(statement))
            return failWith(query.lastError());
    }
    schemaChanged();
    return true;
}

QVariant Connection::scalar(const QString &sql, const Parameters &parameters)
{
    const std::unique_ptr<QSqlQuery> query = select(sql, parameters);
    if (!query)
        return {};
    // No row gives an invalid value without touching errorText(), which may still hold the text of
    // an earlier failure.
    return query->next() ? query->value(0) : QVariant();
}

// The caller owns the query, which stands before its first row: next() must be called before
// value(). A statement changed by another program's schema change is no concern here, as nothing
// is kept.
std::unique_ptr<QSqlQuery> Connection::select(const QString &sql, const Parameters &parameters)
{
    if (!isOpen()) {
        fail(QStringLiteral("The connection is not open."));
        return nullptr;
    }
    probeSelection();
    auto query = std::make_unique<QSqlQuery>(database());
    query->setForwardOnly(true);
    if (!recovering(*query, [&] { return query->prepare(sql); })) {
        failWith(query->lastError());
        return nullptr;
    }
    parameters.bindTo(*query, *m_dialect);
    if (!recovering(*query, [&] { return query->exec(); })) {
        failWith(query->lastError());
        return nullptr;
    }
    return query;
}

// Returns null without setting errorText(), so that the caller can go on to select(). The
// statement runs on the driver's own handle and must be let go before close().
std::unique_ptr<SqliteStatement> Connection::selectOnSqlite(const QString &sql, const Parameters &parameters)
{
    if (provider() != Provider::SQLite || !isOpen())
        return nullptr;
    const QVariant handle = database().driver()->handle();
    // QtSql hands the handle over in a variant; the type name is checked before the cast below,
    // which would misread another type.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    if (!db)
        return nullptr;
    probeSelection();
    auto statement = std::make_unique<SqliteStatement>();
    if (!statement->prepare(db, sql, parameters, *m_dialect))
        return nullptr;
    return statement;
}

void Connection::probeSelection()
{
    // The result is ignored, so a failing probe does not stop the selection after it or change
    // errorText(). The temporary query ends with this line and holds nothing open when the
    // selection starts.
    if (!m_selectionProbe.isEmpty())
        QSqlQuery(database()).exec(m_selectionProbe);
}

// Transactions do not nest: a second begin fails and leaves the first one open.
bool Connection::beginTransaction()
{
    if (!isOpen())
        return fail(QStringLiteral("The connection is not open."));
    if (m_inTransaction)
        return fail(QStringLiteral("A transaction is open already."));
    QSqlDatabase db = database();
    if (!db.transaction())
        return failWith(db.lastError());
    m_inTransaction = true;
    return true;
}

bool Connection::beginWriteTransaction()
{
    if (!isOpen())
        return fail(QStringLiteral("The connection is not open."));
    if (m_inTransaction)
        return fail(QStringLiteral("A transaction is open already."));
    QSqlQuery begin(database());
    // Run as a statement because the dialect chooses its wording. It can be the first to touch a
    // file after a killed commit, hence the retries.
    if (!recovering(begin, [&] { return begin.exec(m_dialect->beginWrite()); }))
        return failWith(begin.lastError());
    m_inTransaction = true;
    return true;
}

bool Connection::commit()
{
    if (!m_inTransaction)
        return fail(QStringLiteral("No transaction is open."));
    QSqlDatabase db = database();
    // Cleared before the attempt because the transaction is over either way: a failed commit is
    // rolled back here. A caller that then calls rollback() gets a failure that replaces the
    // commit's error text.
    m_inTransaction = false;
    if (!db.commit()) {
        // The error is taken before the rollback, which may replace the driver's last error.
        failWith(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

bool Connection::rollback()
{
    if (!m_inTransaction)
        return fail(QStringLiteral("No transaction is open."));
    QSqlDatabase db = database();
    m_inTransaction = false;
    if (!db.rollback())
        return failWith(db.lastError());
    return true;
}

QDateTime Connection::serverTime()
{
    const QVariant value = scalar(QStringLiteral("SELECT ") + m_dialect->serverTime());
    // Drivers give the time as a date-time value or as text, so both are handled. A failed query
    // gives empty text and so an invalid QDateTime, which serverTimeText() turns into an empty
    // string.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Connection::serverTimeText()
{
    return serverTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool Connection::catalogExists(const QString &catalog)
{
    if (!Catalogs::isValidName(catalog))
        return false;
    if (provider() == Provider::SQLite)
        return QFileInfo::exists(
            QDir(m_connectionString.dataSource()).filePath(catalog + QStringLiteral(".db")));
    // A failed query yields 0 as well, so false can also mean that the server could not be asked.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_namespace WHERE nspname = ?"),
                  QVariantList{Catalogs::schemaName(catalog)})
               .toInt() > 0;
}

bool Connection::dropCatalog(const QString &catalog)
{
    if (!Catalogs::isValidName(catalog))
        return fail(QStringLiteral("The catalog name \"%1\" is not valid.").arg(catalog));
    const QString schema = Catalogs::schemaName(catalog);
    // Both the main catalog and those attached beside it are refused.
    if (schema == Catalogs::schemaName(m_connectionString.catalog()) ||
        catalogsBeside(m_connectionString.catalog()).contains(catalog, Qt::CaseInsensitive))
        return fail(QStringLiteral("The catalog \"%1\" is open on this connection.").arg(catalog));
    if (provider() == Provider::PostgreSQL) {
        if (!executeScript(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema)))
            return false;
        return true;
    }
    const QString file = QDir(m_connectionString.dataSource()).filePath(catalog + QStringLiteral(".db"));
    // The companion files go too: a journal left behind would be taken for that of a new catalog
    // file with the same name.
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
    return true;
}

bool Connection::callProcedure(const QString &name, const QVariantList &arguments)
{
    return StoredProcedures::call(*this, name, arguments);
}

TableInfo Connection::tableInfo(const QString &table)
{
    // "Items" and "ITEMS" share one entry.
    const QString key = table.toLower();
    auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return it.value();
    if (!isOpen())
        return TableInfo{table, {}, {}, {}};
    const TableInfo info = m_dialect->tableInfo(database(), table);
    // A table that was not found is not remembered, so it is seen as soon as it is created.
    if (info.exists())
        m_tables.insert(key, info);
    return info;
}

FieldType Connection::fieldType(const QSqlField &field)
{
    QString declared;
    // The schema is read only when the dialect cannot tell the type from the field alone.
    if (m_dialect->needsDeclaredType(field))
        declared = tableInfo(field.tableName()).columnType(field.name());
    return m_dialect->fieldType(field, declared);
}

void Connection::schemaChanged()
{
    // Pointers from prepared() are dangling after this.
    m_statements.clear();
    m_tables.clear();
}

// Returns false so that callers can report and leave in one statement.
bool Connection::fail(const QString &text)
{
    m_errorText = text;
    return false;
}

bool Connection::failWith(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    // Some failures carry no text from the database, and the driver's text then stands in.
    if (text.isEmpty())
        text = error.driverText().trimmed();
    return fail(text);
}

} // namespace qelvo::ado
