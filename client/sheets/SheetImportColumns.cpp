#include "SheetImportColumns.h"

using namespace Qt::StringLiterals;

const QList<ImportViewColumn> &SheetImportColumns()
{
    static const QList<ImportViewColumn> columns{
        {u"板单号"_s, u"cTempleteNo"_s, true},
        {u"公司订单号"_s, u"cCompOrderNo"_s, true},
        {u"订单状态"_s, u"cOrderStatus"_s, true},
        {u"公司款号"_s, u"cCompStyleNo"_s, true},
        {u"款式名称"_s, u"cStyleCName"_s, true},
        {u"款式名称(英)"_s, u"cStyleEName"_s, false},
        {u"客户款号"_s, u"cCustStyleNo"_s, true},
        {u"客户订单号"_s, u"cCustOrderNo"_s, true},
        {u"客户名称"_s, u"cCustomerName"_s, true},
        {u"客户地址"_s, u"cCustAddress"_s, true},
        {u"客户跟单人"_s, u"cCustMan"_s, true},
        {u"制样部门"_s, u"cWorkUnit"_s, true},
        {u"样板类型"_s, u"cTempleteType"_s, true},
        {u"制单人"_s, u"cMaker"_s, false},
        {u"制单日期"_s, u"tMakeDate"_s, false},
        {u"审核人"_s, u"cAuditMan"_s, false},
        {u"审核日期"_s, u"tAuditDate"_s, false},
        {u"板次"_s, u"cTempleteTypeNo"_s, true},
        {u"样板数量"_s, u"fNum"_s, true},
        {u"样板来源"_s, u"cTempleteFrom"_s, true},
        {u"样板状态"_s, u"cStatus"_s, true},
        {u"布样名称"_s, u"cClothName"_s, true},
        {u"制板日期"_s, u"tStartDate"_s, true},
        {u"交板日期"_s, u"tTempleteDate"_s, true},
        {u"完成日期"_s, u"tCheckDate"_s, false},
        {u"加工部门"_s, u"cWashing"_s, false},
        {u"纸样来源"_s, u"cPaperFrom"_s, true},
        {u"纸样师傅"_s, u"cTempleteMan"_s, true},
        {u"纸样状态"_s, u"cType"_s, true},
        {u"说明"_s, u"cRemark"_s, true},
        {u"客户确认"_s, u"bCustMakeSure"_s, false},
        {u"确认日期"_s, u"tMakeSureDate"_s, false},
        {u"来源单号"_s, u"cComeFromTempNo"_s, false},
        {u"加工厂"_s, u"cWashing"_s, false},
        {u"物料状态"_s, u"cMatState"_s, true},
        {u"批号"_s, u"cBatchNo"_s, true},
        {u"尺码"_s, u"cSize"_s, true},
        {u"分值"_s, u"dScort"_s, true},
        {u"等级"_s, u"cGrade"_s, true},
        {u"尺寸表来源"_s, u"cSizeFrom"_s, true},
        {u"执行标准"_s, u"cStandard"_s, true},
        {u"车办人"_s, u"cTechnician"_s, true},
        {u"校验"_s, u"cTest"_s, true},
    };
    return columns;
}
