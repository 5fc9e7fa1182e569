#pragma once

#include <Connection.h>

// The number of FilePathExt rows that meet the condition (test text, not outside input).
inline int FilePathExtCount(qelvo::ado::Connection &connection, const QString &where)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM FilePathExt WHERE ") + where).toInt();
}
