#pragma once

#include <QString>

// What the printing window's options ask of a report's data preparation.
struct ReportPrintOptions
{
    // The check boxes "打印尺寸表", "打印工艺要求" and "打印面辅料".
    bool sizeChart = true;
    bool workUpGuide = true;
    bool materials = true;
    // The second option button ("选择条件(&S)", "打印图片(&S)", …) is chosen.
    bool secondOption = false;
    // The series chosen on the first condition page.
    QString series;
};
