/*
 * Hands a statement's values to a prepared query after the dialect has converted each one, and
 * writes the marks they are bound to.
 */
#include "Parameters.h"

#include <QStringList>

#include "Dialect.h"

#include <QSqlQuery>

namespace qelvo::ado {

void Parameters::bindTo(QSqlQuery &query, const Dialect &dialect) const
{
    for (qsizetype i = 0; i < positional.size(); ++i)
        query.bindValue(int(i), dialect.bindable(positional.at(i)));
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        // The query knows its named placeholders with the colon, so a key without one gets it
        // here.
        const QString name = it.key().startsWith(u':') ? it.key() : u':' + it.key();
        query.bindValue(name, dialect.bindable(it.value()));
    }
}

QString Placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace qelvo::ado
