#include "ResourceTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &ResourceTable()
{
    static const QHash<int, QString> table = {
        {TextOtherFittings, QStringLiteral("其他配件")},  {TextOffPiece, QStringLiteral("外裁片")},
        {TextUnnamedPiece, QStringLiteral("裁片名为空")}, {TextTechnicsBoard, QStringLiteral("工艺板")},
        {TextElementBoard, QStringLiteral("元素板")},     {TextStyleBoard, QStringLiteral("风格板")},
    };
    return table;
}

void RegisterResourceTexts()
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(ResourceTable());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QString ResourceText(int id)
{
    RegisterResourceTexts();
    return AfxStrToUniCodeStr(id);
}
