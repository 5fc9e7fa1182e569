/*
 * Creates a database on the server and lets one INSERT ... SELECT generate the rows there, instead
 * of sending them one by one.
 */
#include "PostgresBench.h"

#include "BenchDatabase.h"
#include "Connection.h"

using qelvo::ado::Connection;

bool PostgresBench::create()
{
    if (!qelvo::dbtest::TestDatabase::isAvailable(qelvo::ado::Provider::PostgreSQL))
        return false;
    m_database = std::make_unique<qelvo::dbtest::TestDatabase>(qelvo::ado::Provider::PostgreSQL);
    QString error;
    if (!m_database->create(&error))
        qFatal("bench database: %s", qPrintable(error));
    Connection connection;
    // The values follow BenchDatabase::rowValues(), with a key of 38 digits where that has 36
    // digits in braces. generate_series() includes both ends, so 0 to 199999 gives 200,000 rows.
    // The spaces in "i % 50" keep arg() from taking it for a place marker.
    const QString fill =
        QStringLiteral(
            "CREATE TABLE Bench (MID TEXT NOT NULL PRIMARY KEY, cName TEXT, cType TEXT, cMemo TEXT, "
            "iNum INTEGER, iSize INTEGER, iState INTEGER, dRate REAL, dPrice REAL, tMakeDate DATETIME);"
            "INSERT INTO Bench SELECT lpad(i::text, 38, '0'), '名称 ' || i, 'Pattern', "
            "'memo of row ' || i || ' with some text', i, i % 50, i % 3, i * 0.25, i * 1.5, "
            "TIMESTAMP '2026-03-07 09:05:03' FROM generate_series(0, %1) AS i")
            .arg(BenchDatabase::rowCount - 1);
    if (!connection.open(connectionString(), Connection::OpenMode::CreateCatalogs) ||
        !connection.executeScript(connection.dialect().translateDdl(fill)))
        qFatal("bench database: %s", qPrintable(connection.errorText()));
    return true;
}
