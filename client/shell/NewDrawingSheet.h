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

// The main window's pending sheet context of a new file started from a sheet's card.
struct PendingSheetContext
{
    bool set = false;
    QString styleNo;
    QString sheetNo;
    QString sheetKey;
};

// The dialog step of a new drawing: the kinds chosen ("Spec", "WorkUp" or "Spec;WorkUp"),
// whether a new sheet was made, and the sheet. Empty (no sheet key) when cancelled.
struct NewDrawingSheet
{
    QString kinds;
    bool newSheet = false;
    QString sheetNo;
    QString styleNo;
    QString sheetKey;
};

// Shows the template-sheet dialog for a new drawing; a new sheet described there is stored
// (with its sizes and its size file) before the result comes back.
NewDrawingSheet ChooseSheetForNewDrawing();
