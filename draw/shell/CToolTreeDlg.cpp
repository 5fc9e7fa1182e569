/*
 * Places and paints the tool cells from fixed tables of pixel rows and columns. Cell area, tip
 * area and picture each take their place from the entry's row and column, so a change to a table
 * moves all three together.
 */
#include "CToolTreeDlg.h"

#include "libs/sqldb/AfxToolBarPaint.h"

#include <QPainter>

namespace {

// Rows within a group step by 31 and a new group starts 56 below the last row, as from 33 to 89;
// each separator lies in such a gap, 13 above the next row.
constexpr int RowTops[CToolTreeDlg::RowCount] = {2,   33,  89,  120, 151, 182, 238,
                                                 269, 300, 356, 387, 443, 474, 505};
constexpr int SeparatorTops[] = {76, 225, 343, 430};
constexpr int ColumnLeft[CToolTreeDlg::ColumnCount] = {6, 60};
constexpr int ColumnRight[CToolTreeDlg::ColumnCount] = {51, 111};

} // namespace

CToolTreeDlg::CToolTreeDlg(QWidget *parent)
    : ToolCellsDlg(TemplateId, ToolPaletteActions::Owner::Palette, QColor(237, 237, 237), parent)
{
}

int CToolTreeDlg::RowTop(int row)
{
    return RowTops[row];
}

QRect CToolTreeDlg::CellRect(const PaletteEntry &entry) const
{
    const int top = RowTop(entry.row);
    // Both corners are inclusive: row 0 covers 2 to 32 and meets row 1 at 33 without sharing a
    // pixel.
    return QRect(QPoint(ColumnLeft[entry.column], top), QPoint(ColumnRight[entry.column], top + CellHeight));
}

QRect CToolTreeDlg::TipRect(const PaletteEntry &entry) const
{
    return QRect(ColumnLeft[entry.column], RowTop(entry.row), 51, 32);
}

void CToolTreeDlg::PaintGround(QPainter &painter)
{
    painter.fillRect(rect(), QColor(237, 237, 237));
}

void CToolTreeDlg::PaintPicture(QPainter &painter, const PaletteEntry &entry, int picture)
{
    AfxDYToolButton(&painter, entry.pictures[picture], RowTop(entry.row), CellHeight,
                    ColumnLeft[entry.column], CellWidth);
}

void CToolTreeDlg::PaintOverCells(QPainter &painter)
{
    painter.setPen(QPen(QColor(166, 167, 170), 2));
    for (const int y : SeparatorTops)
        painter.drawLine(0, y, 105, y);
}
