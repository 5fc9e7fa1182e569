#include "ExcelTexts.h"

const QStringList &ExcelTexts()
{
    static const QStringList texts{
        QStringLiteral("请打开主表信息！"),
        QStringLiteral("请先完善主表信息！"),
        QStringLiteral("该表格不支持此功能！"),
        QStringLiteral("该Excel已经被打开，请关闭再导入！"),
        QStringLiteral("打开错误，请确保您已安装Excel！"),
        QStringLiteral("所选行数已大于Excel已有数据的最大行数！"),
        QStringLiteral("审核"),
        QStringLiteral("发布"),
        QStringLiteral("审核并发布"),
        QStringLiteral("已存在与此重复并已%s数据，确定仍继续导入？"),
        QStringLiteral("数据重复跳过行！"),
        QStringLiteral("数据重复停止行！"),
        QStringLiteral("遇到重复记录，已成功导入%d条数据！"),
        QStringLiteral("遇到空白数据，已成功导入%d条数据！"),
        QStringLiteral("遇到空白数据，数据已恢复！"),
        QStringLiteral("本次导入共导入%d条记录"),
        QStringLiteral("导入出错！原因可能是数据起始行数设置不正确或者数据类型设置不正确！"),
        QStringLiteral("遇到重复数据，数据已恢复！"),
        QStringLiteral("单元格%s（%s）的内容“%s”不是有效的数值或日期，导入已取消"),
    };
    return texts;
}
