#pragma once

#include <QString>

namespace qelvo::ado {

// The neutral type words of the schema files and what one back end writes for them.
// Words are replaced only where they stand in capitals as whole words; names of the
// schema are written in mixed case, so they are never hit.
struct DdlWords
{
    QString text;
    QString caseText; // compared with regard to case (stored passwords)
    QString blob;
    QString dateTime;
    QString real;
    QString flag;
    QString identity;
    QString newId;
    QString now;

    QString apply(const QString &ddl) const;
};

} // namespace qelvo::ado
