#pragma once

#include "ConnectionString.h"

#include <QTemporaryDir>

// An SQLite account set for the benchmarks: the table Bench with 10 columns (texts,
// integers, reals and a date-time), filled with rowCount rows once.
class BenchDatabase
{
public:
    static constexpr int rowCount = 200000;
    static constexpr int columnCount = 10;

    static BenchDatabase &instance();

    qelvo::ado::ConnectionString connectionString() const;
    // The main catalog's file, for the sqlite3 C interface.
    QByteArray mainFile() const;
    // The insert statement of one Bench row (positional parameters) and the values of row i.
    static QString insertStatement(const QString &table);
    static QVariantList rowValues(int i);

private:
    BenchDatabase();

    QTemporaryDir m_folder;
};
