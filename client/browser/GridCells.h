#pragma once

#include <QList>
#include <QString>

#include <utility>

// The cells of the data browser's file and sheet lists that act on a click or show a hint,
// told by the name of their table column (the field) or card row, without regard to case.
namespace GridCells {

enum class List
{
    Files,
    Sheets,
    FourGrid // the sheet cards and panels of the four-grid view
};

enum class Cell
{
    None,
    // file list
    SyncState,
    Printed,
    Grading,
    SheetNumber,
    CuttingTable,
    PatternFiles,
    ConfirmState,
    FilePicture,
    // sheet list (SyncState too)
    SheetException,
    AssociatedFiles,
    Accessory,
    SpecState,
    WorkUpState,
    AccessoryPreview,
    StylePicture,
    ProductPicture,
    SpecPicture,
    WorkUpPicture,
    AccessoryPicture,
    // four-grid view
    Jump,
    SheetEditor,
};

Cell cellOf(List list, const QString &name);

// The caption of a clickable table column; empty for the other columns.
QString caption(List list, const QString &name);
// The clickable table columns of the list with their captions.
QList<std::pair<QString, QString>> captions(List list);

struct Hint
{
    QString text;
    bool hand = false;
};

// The hint of a table cell; caption is the column's caption, hasValue whether the cell holds
// a value.
Hint tableHint(List list, const QString &name, const QString &caption, bool hasValue);

// The hint of a card row: rowCaption and displayText as the card shows them; owner is the
// card's file name (file pictures) or sheet number (sheet pictures). A picture that is no card
// row of its own is named by the cell's caption.
Hint cardHint(List list, const QString &name, const QString &rowCaption, const QString &displayText,
              bool hasValue, const QString &owner);

} // namespace GridCells
