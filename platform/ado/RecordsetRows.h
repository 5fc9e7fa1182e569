#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace qelvo::ado {

class Recordset;

// Every row of the selection from its first, each as the named fields' values under the
// caller's spelling of their names, whatever case the back end reports them in (a field the
// selection lacks is a null value). The cursor ends past the last row.
QList<QVariantMap> ReadRows(Recordset &rows, const QStringList &fields);

} // namespace qelvo::ado
