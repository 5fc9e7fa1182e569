// A weave diagram: a grid of 14-pixel square cells, each clear (0), marked (-1, woven fabrics)
// or holding a stitch symbol's number (knitted fabrics). The one renderer serves the editor's
// paint and the saved picture.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QImage;
class QPainter;

class WeaveDiagram
{
public:
    static constexpr int CellSize = 14;
    static constexpr int Marked = -1;
    // Counts the editor accepts; others would make a picture of any size.
    static constexpr int MaxCount = 200;

    static bool IsValidCount(int count) { return count >= 1 && count <= MaxCount; }

    // Sets the counts, clears every cell and centres the grid in the frame.
    void Reset(int columns, int rows, const QRect &frame);
    // Clears every cell, keeping counts and place.
    void Clear();

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // The grid in the frame's coordinates: columns x 14 by rows x 14, centred.
    const QRect &rect() const { return m_rect; }
    int cell(int row, int column) const;

    // The cell under the point: left <= x < right and top <= y < bottom; false on or beyond
    // the right and bottom edges.
    bool CellAt(const QPoint &point, int &row, int &column) const;
    bool SetCellAt(const QPoint &point, int value);
    // Strictly inside the grid, as a band needs.
    bool IsInside(const QPoint &point) const;
    // Every cell from the start's column and row to those of start + size, both ends
    // included; an end before the start in either direction sets nothing.
    void FillBand(const QPoint &start, const QSize &size, int value);

    // Grid lines and cells with the grid's top-left corner at origin; knitted diagrams draw
    // their symbols at natural size, so the wide crossings reach beyond their cell.
    void Paint(QPainter &painter, const QPoint &origin, bool knitted) const;
    // The diagram alone as a picture of the grid's size, white, without outer frame.
    QImage Picture(bool knitted) const;
    // Saves Picture as "geili/bbb.jpg" under the program folder (ending with a separator),
    // making the folder; the path, "" when it could not be written.
    QString Save(const QString &programFolder, bool knitted) const;

private:
    int m_columns = 0;
    int m_rows = 0;
    QRect m_rect;
    QList<QList<int>> m_cells;
};
