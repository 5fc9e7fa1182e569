#include "SewingTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &SewingToolTable()
{
    static const QHash<int, QString> table = {
        {61711, QStringLiteral("半径不能为零")},
        {61712, QStringLiteral("支撑度不能长于宽度的一半")},
        {61713, QStringLiteral("支撑度不能大于直径值")},
        {61714, QStringLiteral("边数要大于5")},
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
