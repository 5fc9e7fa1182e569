#pragma once

#include <QStringList>

namespace qelvo::ado {

// A schema or seed file: statements separated by ';' outside quotes and comments.
class SqlScript
{
public:
    // The statements of the text, trimmed, without comments and empty statements.
    static QStringList split(const QString &text);
};

} // namespace qelvo::ado
