#pragma once

#include <QString>

// The main window's pending sheet context of a new file started from a sheet's card.
struct PendingSheetContext
{
    bool set = false;
    QString styleNo;
    QString sheetNo;
    QString sheetKey;
};
