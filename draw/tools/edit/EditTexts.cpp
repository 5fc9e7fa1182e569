/*
 * Shows the editing tools' messages, after adding their fallback texts to the string resources.
 */
#include "EditTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &EditTextTable()
{
    static const QHash<int, QString> table = {
        {61725, QStringLiteral("净边线或埋位线不允许打断，请重新选择其它曲线！")},
    };
    return table;
}

} // namespace

int EditToolMessageBox(int id, unsigned type)
{
    // The static's initializer runs on the first call only, so the table is added once and before
    // any lookup made here.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(EditTextTable());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxSourcerMessageBox(id, type, 0);
}
