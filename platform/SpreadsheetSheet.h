#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include "SizeRuns.h"

// A picture placed over a worksheet's cells: where its top-left corner and its shown size are,
// in points, and its stored bytes (PNG, JPEG, GIF, BMP, EMF or WMF as the workbook keeps it).
struct SpreadsheetPicture
{
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    QByteArray bytes;
    QString name; // as the spreadsheet program lists it ("Picture 3"); may be empty
    QString cell; // the cell its top-left corner is anchored in ("B4"); empty for an absolute anchor
};

// One worksheet as read: cell texts by row and column (both from 1), row heights and column
// widths in points (defaults for the rest), the pictures.
struct SpreadsheetSheet
{
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    QString name;
    QHash<quint64, QString> cells;
    int lastRow = 0;
    int lastColumn = 0;
    double defaultRowHeight = 15;
    double defaultColumnWidth = 48;
    SizeRuns rowHeights;
    SizeRuns columnWidths;
    QList<SpreadsheetPicture> pictures;

    // A number as the imports read it: at most 15 significant digits, "." as the point.
    static QString numberText(double value);
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    // Keeps a non-empty text; an empty one leaves the cell empty and the used range as it is.
    void setCell(int row, int column, const QString &text);
    QString cell(int row, int column) const { return cells.value(key(row, column)); }
    double rowHeight(int row) const { return rowHeights.size(row, defaultRowHeight); }
    double columnWidth(int column) const { return columnWidths.size(column, defaultColumnWidth); }
    // The top of a row and the left edge of a column, in points from the sheet's corner.
    double rowTop(int row) const { return rowHeights.start(row, defaultRowHeight); }
    double columnLeft(int column) const { return columnWidths.start(column, defaultColumnWidth); }
};
