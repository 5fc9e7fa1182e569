#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QSqlQuery;

namespace qelvo::ado {

class Dialect;

// The bound values of one statement: positional ("?") or named (":name").
struct Parameters
{
    QVariantList positional;
    QVariantMap named; // keys with or without the leading ':'

    Parameters() = default;
    Parameters(const QVariantList &values) : positional(values) {}
    Parameters(const QVariantMap &values) : named(values) {}

    void bindTo(QSqlQuery &query, const Dialect &dialect) const;
};

// count positional marks for an IN list: "?, ?, ?".
QString Placeholders(qsizetype count);

} // namespace qelvo::ado
