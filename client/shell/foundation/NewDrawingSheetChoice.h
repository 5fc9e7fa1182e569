#pragma once

#include <QString>

// What the template-sheet dialog's page "新增工艺开发" gives back: the ticked drawing kinds and
// either an existing sheet or the fields of a new one.
struct NewDrawingSheetChoice
{
    bool spec = false;   // "规格图"
    bool workUp = false; // "缝制样式图"
    bool existingSheet = false;
    // The chosen existing sheet.
    QString sheetKey;
    QString sheetNo;
    QString styleNo;
    // The new sheet's fields (sheetNo and styleNo above hold its numbers).
    QString followUpMan;
    QString category;
    QString series;
    QString sizes; // "|" between sizes
    QString standardSize;
    QString progressVersion;
    QString sizeFile; // the chosen size file, or empty
};
