#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <utility>

// One colour line of a sheet's colours and sizes: the colour and the quantity per size
// column (index 0 is size column 1; a null value is an empty cell).
struct ColourSizeLine
{
    int serialNo = 0;
    QString colorNo;
    QString color;
    QString colorEn;
    QVariant colType;
    QString cup;
    QList<QVariant> quantities = QList<QVariant>(50);
    // The stored quantities of the sheet's sizes past the columns shown: kept as they are.
    QList<std::pair<QString, QVariant>> pastQuantities;

    int quantity(int column) const { return quantities.value(column - 1).toInt(); }
};

// The colours and sizes of a sheet as the editor holds them: the captions of the shown
// size columns 1 to n (no gaps) and the colour lines. The sums and the picks are here;
// nothing reads or writes the database.
class ColourSizeLines
{
public:
    static constexpr int MaxSizes = 50;

    QStringList sizes;
    QList<ColourSizeLine> lines;

    int shownSizes() const { return int(sizes.size()); }
    // "合计": the line's quantities in the shown size columns.
    int lineTotal(int line) const;
    // T(i): the quantities of size column i over all lines (index 0 is column 1).
    QList<int> sizeTotals() const;
    int sheetTotal() const;
    // A new line numbered after the last.
    ColourSizeLine &appendLine();
    // Removes the line; the others keep their numbers.
    void removeLine(int line);
    // The colour numbers of the lines, empty ones left out.
    QStringList colourNumbers() const;
    // "添加尺码" (reset false) appends the picked sizes not yet shown (compared without case)
    // after the shown ones with quantities 0; "重置尺码" (reset true) gives the columns from 1
    // on to the picked sizes and keeps the quantities in them. Columns after the last size
    // are hidden and their quantities set to 0. At most 50 sizes.
    void pickSizes(const QStringList &picked, bool reset);
    // The text of the saved sizes: the captions joined with "|".
    QString sizeText() const { return sizes.join(u'|'); }
};
