#pragma once

#include <QList>
#include <QString>

// The rows of a card view that the user may show or hide: bit 2^n of a mask shows the row
// numbered n (its Tag). Only the rows listed take part; the clickable rows that follow them
// on a card (number Always) are always shown.
class CardColumnMask
{
public:
    struct Row
    {
        QString field;
        int number;
        QString caption;
    };

    static constexpr int Always = -1;

    static const QList<Row> &fileRows();
    static const QList<Row> &sheetRows();
    // The rows of a card: the listed ones, then the clickable ones.
    static const QList<Row> &fileCardRows();
    static const QList<Row> &sheetCardRows();

    static bool isVisible(int mask, int number) { return number >= 0 && number < 32 && (mask >> number) & 1; }
    // The fields of the rows the mask shows, in row order.
    static QList<Row> visibleRows(const QList<Row> &rows, int mask);
    // The sum of 2^n over the checked rows.
    static int maskOf(const QList<Row> &rows, const QList<bool> &checked);
};
