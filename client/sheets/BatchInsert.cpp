/*
 * Builds one placeholder tuple per row and flattens the row values in the same order, so a
 * statement's text and its bound values stay in step.
 */
#include "BatchInsert.h"

#include "DatabaseErrorStop.h"
#include "platform/ado/Parameters.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr qsizetype RowsPerInsert = 100;
}

void InsertRowsInBatches(qelvo::ado::Connection &connection, const QString &table, const QStringList &columns,
                         const QList<QVariantList> &rows)
{
    const QString row = u"("_s + qelvo::ado::Placeholders(columns.size()) + u")"_s;
    // 250 rows go out as runs of 100, 100 and 50; an empty list sends no statement.
    for (qsizetype first = 0; first < rows.size(); first += RowsPerInsert) {
        const qsizetype count = qMin(RowsPerInsert, rows.size() - first);
        QStringList tuples;
        QVariantList values;
        for (qsizetype r = first; r < first + count; ++r) {
            tuples << row;
            values += rows.at(r);
        }
        ExecuteOrStop(
            connection,
            u"INSERT INTO %1 (%2) VALUES %3"_s.arg(table, columns.join(u", "_s), tuples.join(u", "_s)),
            values);
    }
}
