#pragma once

#include <QString>

// The fields of a new template sheet as the sheet-details page "请完善板单信息" takes them:
// prefilled by the opener, read back after OK.
struct SheetDetails
{
    QString sheetNo;         // "样板号"
    QString styleNo;         // "款号"
    QString followUpMan;     // "后续跟进人"
    QString styleType;       // "分类"
    QString styleSeries;     // "系列"
    QString sizes;           // "尺码", "|" between sizes
    QString standardSize;    // "基准码"
    QString progressVersion; // "进度版本"
    QString styleKey;        // the MID of the style the page made for a new style number, else empty
};
