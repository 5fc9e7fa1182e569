#pragma once
// The picture catalog's picture table as the statements of the tests name it, and a way to make
// every new row of it fail.
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"

#include <QString>

inline QString PictureTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                           QStringLiteral("JqPicture"));
}

// A trigger that aborts (SQLite) or a check no new row meets (PostgreSQL); true when in place.
inline bool RefusePictureRows(qelvo::ado::Connection &sales, qelvo::ado::Provider provider)
{
    if (provider == qelvo::ado::Provider::SQLite)
        return sales.execute(
                   QStringLiteral("CREATE TRIGGER %1.refuse BEFORE INSERT ON JqPicture BEGIN SELECT "
                                  "RAISE(ABORT, 'refused'); END")
                       .arg(qelvo::ado::Catalogs::schemaName(
                           QLatin1String(qelvo::ado::Catalogs::picture)))) >= 0;
    return sales.executeScript(
        QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT refuse CHECK (LID IS NULL) NOT VALID")
            .arg(PictureTable()));
}
