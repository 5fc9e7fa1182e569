#pragma once

#include <QString>
#include <QVariantMap>

// A piece of a statement with the named parameters it binds. Callers splice the text
// into their statement and add the parameters to theirs; values never enter the text.
struct SqlFragment
{
    QString sql;
    QVariantMap parameters;
};
