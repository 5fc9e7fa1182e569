/*
 * Serves the colour library's texts by number through the program's shared string resources. The
 * first request adds a constant table to that chain, and every request then goes through the
 * general lookup rather than reading the table directly. The table and the registration are
 * function-local statics, so both are set up on first use and need no start-up call.
 */
#include "ColourTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

// Returns a reference to one table that is built on the first call and kept for the rest of the
// program.
const QHash<int, QString> &ColourTable()
{
    // Each number must occur once, because QHash keeps just the last entry of a repeated key.
    // Equal texts under different numbers, such as 61925 and 61927, are separate entries. Spaces
    // at either end belong to the text, as in the label 61483 and the suffix 62129. The three %d
    // in 62046 are left for the caller to fill in.
    static const QHash<int, QString> table = {
        {61483, QStringLiteral("页码:  ")},
        {61484, QStringLiteral("布册:  ")},
        {61720, QStringLiteral("前一个")},
        {61721, QStringLiteral("下一个")},
        {61722, QStringLiteral("启动")},
        {61723, QStringLiteral("暂停")},
        {61724, QStringLiteral("保存")},
        {61756, QStringLiteral("编号")},
        {61771, QStringLiteral("表格最小尺寸")},
        {61772, QStringLiteral("表格标准尺寸")},
        {61832, QStringLiteral("主题名称:")},
        {61833, QStringLiteral("自定义色板:")},
        {61834, QStringLiteral("颜色")},
        {61835, QStringLiteral("色谱")},
        {61836, QStringLiteral("色号")},
        {61841, QStringLiteral("向上翻页")},
        {61842, QStringLiteral("向下翻页")},
        {61860, QStringLiteral("色调")},
        {61861, QStringLiteral("亮度")},
        {61862, QStringLiteral("饱和度")},
        {61863, QStringLiteral("RGB")},
        {61925, QStringLiteral("色块|潘东号:  ")},
        {61926, QStringLiteral("潘东号:  ")},
        {61927, QStringLiteral("色块|潘东号:  ")},
        {61928, QStringLiteral("色块:  ")},
        {61929, QStringLiteral("色系名词:  ")},
        {61930, QStringLiteral("分类: ")},
        {61940, QStringLiteral("配色方案_")},
        {61943, QStringLiteral("生成组织图")},
        {61950, QStringLiteral("编码：")},
        {61951, QStringLiteral("名称：")},
        {61965, QStringLiteral("自定义色号名称:")},
        {61966, QStringLiteral("自定义色号")},
        {61967, QStringLiteral("请选择色系:")},
        {61968, QStringLiteral("绑定色系")},
        {61969, QStringLiteral("色系名称:")},
        {61970, QStringLiteral("修改色系")},
        {61971, QStringLiteral("新增色系")},
        {61972, QStringLiteral("自定义色号编辑成功!")},
        {61973, QStringLiteral("绑定色系成功!")},
        {61974, QStringLiteral("已删除色系")},
        {61975, QStringLiteral("存在绑定Pantone色，不能删除!")},
        {61976, QStringLiteral("<全部PANTONE>")},
        {61977, QStringLiteral("自定义色号:")},
        {61978, QStringLiteral("所属色系: ")},
        {61979, QStringLiteral("cCMYK: ")},
        {61980, QStringLiteral("cRGB值: ")},
        {61981, QStringLiteral("HSL值: ")},
        {61982, QStringLiteral("旧Pantone色号: ")},
        {61983, QStringLiteral("新Pantone色号: ")},
        {61984, QStringLiteral("颜色中文名: ")},
        {61985, QStringLiteral("颜色英文名:")},
        {61986, QStringLiteral("新色号: ")},
        {62044, QStringLiteral("小类名称:")},
        {62045, QStringLiteral("大类名称:")},
        {62046, QStringLiteral("RGB值: (%d,%d,%d)")},
        {62047, QStringLiteral("自定义Pantone色号: ")},
        {62048, QStringLiteral("新Pantone色号: ")},
        {62049, QStringLiteral("Pantone英文名称: ")},
        {62050, QStringLiteral("Pantone色系名称: ")},
        {62051, QStringLiteral("色号: ")},
        {62052, QStringLiteral("颜色: ")},
        {62080, QStringLiteral("款式任务没有保存")},
        {62081, QStringLiteral("序号")},
        {62082, QStringLiteral("色号")},
        {62083, QStringLiteral("名称(中)")},
        {62084, QStringLiteral("名称(英)")},
        {62085, QStringLiteral("色谱")},
        {62086, QStringLiteral("选择")},
        {62102, QStringLiteral("锁住,不同步主题")},
        {62103, QStringLiteral("不锁住,同步主题")},
        {62104, QStringLiteral("配色新增")},
        {62105, QStringLiteral("Panton色号")},
        {62128, QStringLiteral("当前选择的元素: ")},
        {62129, QStringLiteral(" 个")},
        {62152, QStringLiteral("确定删除?")},
    };
    return table;
}

void RegisterColourTexts()
{
    // The lambda runs when control first reaches this static, so repeated calls do not add the
    // table again. C++ also makes concurrent first calls wait until it has finished.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(ColourTable());
        return true;
    }();
    // The flag exists just for its initialiser; this keeps the compiler from warning that it is
    // unused.
    Q_UNUSED(registered);
}

} // namespace

QString ColourText(int id)
{
    // This must precede the lookup, otherwise the first request would search a chain without these
    // fallbacks.
    RegisterColourTexts();
    return AfxStrToUniCodeStr(id);
}
