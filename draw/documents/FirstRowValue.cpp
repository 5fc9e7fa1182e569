#include "FirstRowValue.h"

#include "draw/shell/CSketchloomApp.h"

QString FirstRowValue(const QString &sql, const QString &column, const QString &key)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    return data.ExecSql(sql, SqlParameters(QVariantList{key})) ? data.GetFieldValue(column) : QString();
}
