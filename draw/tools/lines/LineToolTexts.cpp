/*
 * Looks up tool texts and message boxes by number in the shared string resources. Both entry
 * points register this table first, because its fallbacks cannot be found before that.
 */
#include "LineToolTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &LineToolTable()
{
    static const QHash<int, QString> table = {
        {61541, QStringLiteral("宋体")},
        {61924, QStringLiteral("找不到闭合区域")},
    };
    return table;
}

void RegisterLineToolTexts()
{
    // The static's initialiser runs once however often this is called, so the table is added a
    // single time.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(LineToolTable());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QString LineToolText(int id)
{
    RegisterLineToolTexts();
    return AfxStrToUniCodeStr(id);
}

int LineToolMessage(int id)
{
    RegisterLineToolTexts();
    return AfxSourcerMessageBox(id, MB_OK, 0);
}
