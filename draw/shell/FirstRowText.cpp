#include "FirstRowText.h"

QString FirstRowText(CSQLDataSetBase &data, const QString &sql, const QString &field,
                     const SqlParameters &parameters)
{
    return data.ExecSql(sql, parameters) ? data.GetFieldValue(field) : QString();
}
