#include "SewingTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &SewingToolTable()
{
    static const QHash<int, QString> table = {
        {61719, QStringLiteral("注意:请选择同一条要素上指示终点!")},
    };
    return table;
}

} // namespace

int SewingToolMessage(int id)
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(SewingToolTable());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxSourcerMessageBox(id, MB_OK, 0);
}
