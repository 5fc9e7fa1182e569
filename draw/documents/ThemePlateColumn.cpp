/*
 * Makes the cheap name checks first, so the connection is asked about columns only for a plain
 * identifier.
 */
#include "ThemePlateColumn.h"

#include "draw/shell/CSketchloomApp.h"
#include "platform/ado/Identifier.h"

bool IsThemePlatePictureColumn(const QString &table, const QString &column)
{
    if (table != QLatin1String(ThemePlateTable) || !qelvo::ado::Identifier::isName(column) ||
        !theApp.m_pConnection)
        return false;
    return theApp.m_pConnection->tableInfo(QLatin1String(ThemePlateTable)).hasColumn(column);
}
