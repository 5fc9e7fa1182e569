/*
 * Supplies the texts of the material dialogs by number from a fixed table. The table joins the
 * string resource chain at the first lookup, because both public functions call the registration
 * before they ask for a text. They differ in where they ask: one goes through the application's
 * text function, the other straight to the resource chain.
 */
#include "MaterialTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &Table()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid. The numbers must stay unique: a QHash holds one value per key, so a repeated number
    // would lose one of its texts.
    static const QHash<int, QString> table = {
        {32849, QStringLiteral("长度")},
        {32852, QStringLiteral("请先选择要删除的附件组")},
        {32853, QStringLiteral("删除后，附件组将不能恢复，确定删除当前附件组？")},
        {32854, QStringLiteral("请首先选择附件组")},
        {32855, QStringLiteral("请选择一条要编辑的记录!")},
        {61491, QStringLiteral("提示")},
        {61506, QStringLiteral("删除附件失败")},
        {61507, QStringLiteral("不存在附件")},
        {61508, QStringLiteral("请先选择待删除的附件")},
        {61510, QStringLiteral("存在此分组")},
        {61539, QStringLiteral("新配件名称")},
        {61578, QStringLiteral("MID")},
        {61579, QStringLiteral("连接失败或数据库没有相应表或字段")},
        {61581, QStringLiteral("文件删除")},
        {61601, QStringLiteral("信息提示")},
        {61733, QStringLiteral("更新物料信息成功!")},
        {61737, QStringLiteral("真的要删除所选的合成物料吗?")},
        {61741, QStringLiteral("保存物料成功!")},
        {61742, QStringLiteral("物料名称不能为空!")},
        {61743, QStringLiteral("物料名称已存在!")},
        {61744, QStringLiteral("物料编号不能为空!")},
        {61745, QStringLiteral("错误信息")},
        {61746, QStringLiteral("物料码号已存在!")},
        {61747, QStringLiteral("合成物料MID")},
        {61748, QStringLiteral("物料MID")},
        {61749, QStringLiteral("宽幅")},
        {61750, QStringLiteral("物料名称")},
        {61751, QStringLiteral("物料编码")},
        {61752, QStringLiteral("层数")},
        {61753, QStringLiteral("编辑物料")},
        {61774, QStringLiteral("选择")},
        {61775, QStringLiteral("类型")},
        {61776, QStringLiteral("物料编码")},
        {61777, QStringLiteral("物料名称")},
        {61778, QStringLiteral("单位")},
        {61779, QStringLiteral("幅宽")},
        {61780, QStringLiteral("色号")},
        {61781, QStringLiteral("颜色")},
        {61782, QStringLiteral("ColorEN")},
        {61783, QStringLiteral("成份1")},
        {61784, QStringLiteral("成份2")},
        {61785, QStringLiteral("规格1")},
        {61786, QStringLiteral("规格2")},
        {61787, QStringLiteral("规格3")},
        {61788, QStringLiteral("克重")},
        {61789, QStringLiteral("单价")},
        {61790, QStringLiteral("币种")},
        {61791, QStringLiteral("合成物料")},
        {61792, QStringLiteral("换算值")},
        {61793, QStringLiteral("总用量")},
        {61794, QStringLiteral("MLID")},
        {61795, QStringLiteral("配件分类")},
        {61796, QStringLiteral("长度")},
        {61797, QStringLiteral("脚长/牙长")},
        {61798, QStringLiteral("头尾制")},
        {61799, QStringLiteral("厚度")},
        {61800, QStringLiteral("纹路")},
        {61801, QStringLiteral("安装方式")},
        {61802, QStringLiteral("是")},
        {61803, QStringLiteral("否")},
        {61804, QStringLiteral("物料名称已存在, 请重新输入!")},
        {61805, QStringLiteral("物料编号已存在, 请重新输入!")},
        {61806, QStringLiteral("请选择所属类型!")},
        {61807, QStringLiteral("分类名称不能为空!")},
        {61808, QStringLiteral("分类编码不能为空!")},
        {61809, QStringLiteral("编辑分类")},
        {61810, QStringLiteral("新增子类")},
        {61811, QStringLiteral("其他")},
        {61812, QStringLiteral("辅料")},
        {61813, QStringLiteral("面料")},
        {61814, QStringLiteral("错误提示")},
        {61815, QStringLiteral("本身是子类，不能再添加子类!")},
        {61816, QStringLiteral("删除物料成功!")},
        {61817, QStringLiteral("真的要删除所有的物料吗?")},
        {61818, QStringLiteral("请选择一条要删除的物料!")},
        {61819, QStringLiteral("请选择一条要编辑的物料!")},
        {61822, QStringLiteral(",当前页有")},
        {61823, QStringLiteral("条记录")},
        {61824, QStringLiteral("共查询到")},
        {61825, QStringLiteral("该类下面有物料，请移除后再删除!")},
        {61826, QStringLiteral("该大类下面有中类，不能删除!")},
        {61827, QStringLiteral("中类下面有子类，不能删除!")},
        {61828, QStringLiteral("共查询到")},
        {61844, QStringLiteral("幅宽单位")},
        {61846, QStringLiteral("同一裁片标记")},
        {61867, QStringLiteral("物料编码不能为空!")},
        {61868, QStringLiteral("物料名称不能为空!")},
        {61869, QStringLiteral("大类名称不能为空!")},
        {61870, QStringLiteral("单位不能为空!")},
        {61990, QStringLiteral("物料已绑定扣具，不能重复绑定!只能添加未绑定的物料!")},
        {62000, QStringLiteral("添加辅料成功!")},
        {62001, QStringLiteral("请先点选辅料类别!")},
        {62002, QStringLiteral("绑定新物料成功! ")},
        {62005, QStringLiteral("配件名称: ")},
        {62006, QStringLiteral("所属分组: ")},
        {62007, QStringLiteral("Pantone色号: ")},
        {62008, QStringLiteral("Pantone色系: ")},
        {62009, QStringLiteral("所属配件名: ")},
        {62010, QStringLiteral("所属配件组: ")},
        {62011, QStringLiteral("安装方式: ")},
        {62012, QStringLiteral("颜色:  ")},
        {62013, QStringLiteral("克重: ")},
        {62014, QStringLiteral("厚度:  ")},
        {62015, QStringLiteral("长度:  ")},
        {62016, QStringLiteral("单位: ")},
        {62017, QStringLiteral("物料编码: ")},
        {62018, QStringLiteral("物料名称: ")},
        {62022, QStringLiteral(" 物料已绑定扣具，不能重复绑定!")},
        {62023, QStringLiteral("根据配件节点获取配件组失败")},
        {62024, QStringLiteral("没有物料信息可删除")},
        {62025, QStringLiteral("没有找到对应的配件")},
        {62026, QStringLiteral("获取当前选择节点失败")},
        {62102, QStringLiteral("锁住,不同步主题")},
        {62103, QStringLiteral("不锁住,同步主题")},
        {62152, QStringLiteral("确定删除?")},
    };
    return table;
}

void Register()
{
    // The initialiser of a local static runs once, so the table is added a single time however
    // many texts are asked for. The variable's value is not used.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(Table());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QString MaterialText(int id)
{
    // Must come before the lookup: at the first call the fallbacks would otherwise not be in the
    // chain yet.
    Register();
    return AfxStrToUniCodeStr(id);
}

QString MaterialResourceText(int id)
{
    Register();
    return StringResources::instance().text(id);
}
