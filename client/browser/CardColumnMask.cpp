#include "CardColumnMask.h"

using namespace Qt::Literals::StringLiterals;

const QList<CardColumnMask::Row> &CardColumnMask::fileRows()
{
    static const QList<Row> rows{
        {u"cFileName"_s, 0, u"文件名称"_s}, {u"cTempletNo"_s, 1, u"样板号"_s},
        {u"cStyleNo"_s, 2, u"款号"_s},      {u"tLastAccessTime"_s, 3, u"最后修改时间"_s},
        {u"cMaker"_s, 4, u"制单人"_s},      {u"tMakeDate"_s, 5, u"制单日期"_s},
        {u"cAuditMan"_s, 6, u"审核人"_s},   {u"tAuditDate"_s, 7, u"审核日期"_s},
        {u"cDescription"_s, 8, u"备注"_s},
    };
    return rows;
}

const QList<CardColumnMask::Row> &CardColumnMask::sheetRows()
{
    static const QList<Row> rows{
        {u"cTempleteNo"_s, 0, u"样板号"_s},    {u"cCompStyleNo"_s, 1, u"款号"_s},
        {u"cStyleType"_s, 2, u"分类"_s},       {u"cStyleSeries"_s, 3, u"系列"_s},
        {u"cStyleCName"_s, 4, u"款式名称"_s},  {u"cTempleteMan"_s, 5, u"纸样师"_s},
        {u"cCustStyleNo"_s, 6, u"客户款号"_s}, {u"cMaker"_s, 7, u"制单人"_s},
        {u"tMakeDate"_s, 8, u"制单日期"_s},    {u"cAuditMan"_s, 10, u"审核人"_s},
        {u"tAuditDate"_s, 11, u"审核日期"_s},  {u"cTempleteType"_s, 12, u"样板类型"_s},
        {u"dShrink"_s, 13, u"缩率"_s},         {u"cWash"_s, 14, u"洗水"_s},
    };
    return rows;
}

const QList<CardColumnMask::Row> &CardColumnMask::fileCardRows()
{
    static const QList<Row> rows = fileRows() + QList<Row>{
                                                    {u"cSynchState"_s, Always, u"同步状态"_s},
                                                    {u"OutputPrint"_s, Always, u"打印输出"_s},
                                                    {u"GradingFile_"_s, Always, u"放码"_s},
                                                    {u"CuttingTable_"_s, Always, u"床次管理"_s},
                                                    {u"PatternFileLst_"_s, Always, u"版型排料辅助"_s},
                                                    {u"cConfirmState_"_s, Always, u"样品确认状态"_s},
                                                };
    return rows;
}

const QList<CardColumnMask::Row> &CardColumnMask::sheetCardRows()
{
    static const QList<Row> rows = sheetRows() + QList<Row>{
                                                     {u"SpecState"_s, Always, u"规格图状态"_s},
                                                     {u"WorkUpState"_s, Always, u"样式图状态"_s},
                                                     {u"TemplateException_"_s, Always, u"车板异样记录"_s},
                                                     {u"AssociatedFiles_"_s, Always, u"关联CAD文件"_s},
                                                     {u"Row1"_s, Always, u"附件预览图"_s},
                                                 };
    return rows;
}

QList<CardColumnMask::Row> CardColumnMask::visibleRows(const QList<Row> &rows, int mask)
{
    QList<Row> shown;
    for (const Row &row : rows)
        if (row.number == Always || isVisible(mask, row.number))
            shown << row;
    return shown;
}

int CardColumnMask::maskOf(const QList<Row> &rows, const QList<bool> &checked)
{
    int mask = 0;
    for (qsizetype i = 0; i < rows.size() && i < checked.size(); ++i)
        if (checked.at(i))
            mask |= 1 << rows.at(i).number;
    return mask;
}
