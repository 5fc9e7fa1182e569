#include "FirstRowValue.h"

#include "draw/shell/CSketchloomApp.h"

QString FirstRowValue(CSQLDataSetBase &data, const QString &sql, const QString &column, const QString &key)
{
    return data.ExecSql(sql, SqlParameters(QVariantList{key})) ? data.GetFieldValue(column) : QString();
}

QString FirstRowValue(const QString &sql, const QString &column, const QString &key)
{
    return FirstRowValue(theApp.m_dataSet, sql, column, key);
}
