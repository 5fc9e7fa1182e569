/*
 * Answers in SQLite's terms what differs between back ends. Some methods only return pieces of SQL
 * for others to run, while tableInfo and tables query the database themselves. For a field's type,
 * needsDeclaredType tells whether the driver's type is too vague to go by; fieldType then prefers
 * the declared type and without one falls back on the driver's type and the column's name.
 */
#include "SqliteDialect.h"

#include "DdlWords.h"
#include "Identifier.h"

#include <QSqlQuery>

namespace qelvo::ado {

QString SqliteDialect::serverTime() const
{
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
}

QString SqliteDialect::beginWrite() const
{
    // Takes the write lock at once. A plain BEGIN takes it at the first write, where a transaction
    // that has already read can fail because another connection wrote in between.
    return QStringLiteral("BEGIN IMMEDIATE");
}

QString SqliteDialect::lockedRow(const QString &table, const QString &keyColumn) const
{
    // SQLite has no row locks, so this is a plain read: the row is held against other writers only
    // inside a transaction begun with beginWrite.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(keyColumn, table);
}

QString SqliteDialect::textSortKey(const QString &text) const
{
    return text + QStringLiteral(" COLLATE NOCASE");
}

QString SqliteDialect::columnOrderKey(const QString &column) const
{
    return u'+' + column;
}

QString SqliteDialect::translateDdl(const QString &ddl) const
{
    DdlWords words;
    words.text = QStringLiteral("TEXT COLLATE NOCASE");
    words.caseText = QStringLiteral("TEXT");
    words.blob = QStringLiteral("BLOB");
    words.dateTime = QStringLiteral("DATETIME");
    words.real = QStringLiteral("REAL");
    words.flag = QStringLiteral("SMALLINT");
    words.identity = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // Random bytes in groups of 4, 2, 2, 2 and 6, 16 in all, give 32 hex digits between the
    // braces. The parentheses let the expression stand as a column default.
    words.newId = QStringLiteral(
        "('{' || hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-' || "
        "hex(randomblob(2)) || '-' || hex(randomblob(2)) || '-' || hex(randomblob(6)) || '}')");
    words.now = u'(' + serverTime() + u')';
    return words.apply(ddl);
}

namespace {

FieldType declaredFieldType(const QString &declared)
{
    // The order of the tests decides: SMALLINT contains INT and would become an integer if the
    // flag test did not come first.
    const QString type = declared.toUpper();
    if (type == QLatin1String("SMALLINT") || type.contains(QLatin1String("BOOL")))
        return FieldType::Flag;
    if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
        return FieldType::DateTime;
    if (type.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return FieldType::Text;
    if (type.contains(QLatin1String("BLOB")))
        return FieldType::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM")) ||
        type.contains(QLatin1String("DEC")))
        return FieldType::Real;
    return FieldType::Text;
}

// SQLite has no boolean type: the schema names its flags with "b" and a capital letter.
bool isNamedAsFlag(const QString &name)
{
    // "bDone" and "b2" pass; "barcode" and a lone "b" do not.
    return name.size() >= 2 && name.at(0) == u'b' && (name.at(1).isUpper() || name.at(1).isDigit());
}

} // namespace

bool SqliteDialect::needsDeclaredType(const QSqlField &field) const
{
    // The driver gives a text type to declared types it does not know, such as DATETIME or
    // SMALLINT. A computed column has no table and so no declaration to look up.
    return field.metaType().id() == QMetaType::QString && !field.tableName().isEmpty();
}

FieldType SqliteDialect::fieldType(const QSqlField &field, const QString &declaredType) const
{
    if (!declaredType.isEmpty())
        return declaredFieldType(declaredType);
    switch (field.metaType().id()) {
    case QMetaType::Bool:
        return FieldType::Flag;
    case QMetaType::Double:
        return FieldType::Real;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return isNamedAsFlag(field.name()) ? FieldType::Flag : FieldType::Integer;
    default:
        return isNamedAsFlag(field.name()) ? FieldType::Flag : FieldType::Text;
    }
}

TableInfo SqliteDialect::tableInfo(const QSqlDatabase &db, const QString &table) const
{
    TableInfo info;
    info.name = table;
    if (!Identifier::isQualifiedName(table))
        return info;
    const qsizetype dot = table.indexOf(u'.');
    const QString pragma =
        dot < 0 ? QStringLiteral("PRAGMA table_info(%1)").arg(table)
                : QStringLiteral("PRAGMA %1.table_info(%2)").arg(table.left(dot), table.mid(dot + 1));
    QSqlQuery query(db);
    if (!query.exec(pragma))
        return info;
    QMap<int, QString> keys;
    while (query.next()) {
        const QString column = query.value(1).toString();
        info.columns << column;
        info.columnTypes << query.value(2).toString();
        const int keyPosition = query.value(5).toInt();
        if (keyPosition > 0)
            keys.insert(keyPosition, column);
    }
    info.keyColumns = keys.values();
    return info;
}

QString SqliteDialect::selectionProbe(const QStringList &attached) const
{
    // The counts are added up so that one row with one number touches every catalog; with "pic"
    // attached it reads main's schema table and pic's. The sum itself has no meaning.
    QStringList counts{QStringLiteral("(SELECT COUNT(*) FROM main.sqlite_master)")};
    for (const QString &schema : attached)
        counts << QStringLiteral("(SELECT COUNT(*) FROM %1.sqlite_master)").arg(schema);
    return QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + "));
}

QStringList SqliteDialect::tables(const QSqlDatabase &db) const
{
    QStringList names;
    QSqlQuery query(db);
    // Lists the main catalog only and leaves out SQLite's own tables, such as sqlite_sequence. If
    // the query fails, next() finds no row and the list is empty.
    query.exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace qelvo::ado
