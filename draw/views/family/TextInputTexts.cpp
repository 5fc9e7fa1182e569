/*
 * Supplies the text input dialogs' strings by number. TextInputText registers the table with the
 * shared string resources on its first call and then asks AfxStrToUniCodeStr for the text.
 */
#include "TextInputTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

// Built on first use and kept until the program ends. Entries are found by number, so their order
// does not matter, and two numbers may share a text, as 61485 and 61488 do.
const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = {
        {61485, QStringLiteral("修改文字")},
        {61486, QStringLiteral("输入文字")},
        {61488, QStringLiteral("修改文字")},
        {61489, QStringLiteral("关闭关键字")},
        {61490, QStringLiteral("打开关键字")},
        {61491, QStringLiteral("提示")},
        {61492, QStringLiteral("删除成功")},
        {61493, QStringLiteral("文字删除信息")},
        {61494, QStringLiteral("成功保存数据库")},
        {61495, QStringLiteral("保存信息")},
        {61864, QStringLiteral("度量方式：")},
        {61899, QStringLiteral("编码")},
        {61900, QStringLiteral("部位")},
        {61901, QStringLiteral("部位(E)")},
        {61902, QStringLiteral("公差(+/-)")},
        {61903, QStringLiteral("质量要求")},
        {61904, QStringLiteral("尺寸")},
        {61905, QStringLiteral("单位")},
        {61906, QStringLiteral("没有任何选中尺寸!")},
        {61865, QStringLiteral("标注部位：")},
        {62158, QStringLiteral("无效果")},
        {62159, QStringLiteral("镂空")},
        {62160, QStringLiteral("文字阴影")},
        {62161, QStringLiteral("纹理文字")},
        {62162, QStringLiteral("颜色渐变")},
        {62163, QStringLiteral("立体文字")},
        {62277, QStringLiteral("文字间距不能为0,请重新输入!")},
    };
    return table;
}

} // namespace

QString TextInputText(int id)
{
    // The static initialiser runs once, even with several threads, and before the lookup below, so
    // the table is not added again.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(Table());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxStrToUniCodeStr(id);
}
