#pragma once

#include <QString>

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
