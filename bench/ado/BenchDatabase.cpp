/*
 * Builds a temporary SQLite database once per process and describes it to the benchmarks. The
 * first call of instance() runs the constructor, which creates both tables, fills Bench and leaves
 * BenchInsert empty; a failure there ends the process. The constructor's connection is closed when
 * it returns, and readers then open the same file through connectionString() or mainFile().
 */
#include "BenchDatabase.h"

#include "Connection.h"

#include <QDateTime>

#include <cstdlib>

using qelvo::ado::Connection;

BenchDatabase &BenchDatabase::instance()
{
    static BenchDatabase database;
    return database;
}

// Fills Bench in one transaction, since a commit for each of the 200,000 rows would take far
// longer.
BenchDatabase::BenchDatabase()
{
    Connection connection;
    if (!connection.open(connectionString(), Connection::OpenMode::CreateCatalogs) ||
        !connection.executeScript(connection.dialect().translateDdl(QStringLiteral(
            "CREATE TABLE Bench (MID TEXT NOT NULL PRIMARY KEY, cName TEXT, cType TEXT, cMemo TEXT, "
            "iNum INTEGER, iSize INTEGER, iState INTEGER, dRate REAL, dPrice REAL, tMakeDate DATETIME);"
            "CREATE TABLE BenchInsert (MID TEXT NOT NULL PRIMARY KEY, cName TEXT, cType TEXT, cMemo TEXT, "
            "iNum INTEGER, iSize INTEGER, iState INTEGER, dRate REAL, dPrice REAL, tMakeDate DATETIME)")))) {
        qFatal("bench database: %s", qPrintable(connection.errorText()));
    }
    connection.beginTransaction();
    const QString insert = insertStatement(QStringLiteral("Bench"));
    for (int i = 0; i < rowCount; ++i)
        connection.execute(insert, rowValues(i));
    if (!connection.commit())
        qFatal("bench database: %s", qPrintable(connection.errorText()));
}

qelvo::ado::ConnectionString BenchDatabase::connectionString() const
{
    qelvo::ado::ConnectionString text;
    text.setProvider(qelvo::ado::Provider::SQLite);
    text.setDataSource(m_folder.path());
    text.setCatalog(QStringLiteral("Bench"));
    return text;
}

// Must name the file that the layer makes for the catalog set in connectionString(); changing the
// catalog name there means changing it here.
QByteArray BenchDatabase::mainFile() const
{
    return (m_folder.path() + QStringLiteral("/Bench.db")).toUtf8();
}

// The ten placeholders are positional, so the column order here must match the value order in
// rowValues().
QString BenchDatabase::insertStatement(const QString &table)
{
    return QStringLiteral(
               "INSERT INTO %1 (MID, cName, cType, cMemo, iNum, iSize, iState, dRate, dPrice, tMakeDate) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(table);
}

// Depends on i alone, so rows can be made again identically and the key is unique per i. For i =
// 123 the key is 123 padded with zeros to 36 digits in braces, iSize 23, iState 0, dRate 30.75 and
// dPrice 184.5.
QVariantList BenchDatabase::rowValues(int i)
{
    return {QStringLiteral("{%1}").arg(i, 36, 10, QLatin1Char('0')),
            QStringLiteral("名称 %1").arg(i),
            QStringLiteral("Pattern"),
            QStringLiteral("memo of row %1 with some text").arg(i),
            i,
            i % 50,
            i % 3,
            i * 0.25,
            i * 1.5,
            QStringLiteral("2026-03-07 09:05:03")};
}
