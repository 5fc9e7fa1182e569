// The tool palette (dialog 160): 28 tools in two columns of cells 45 x 30 pixels, in five
// groups parted by lines, on a light grey ground.
#pragma once

#include "ToolCellsDlg.h"

class CToolTreeDlg : public ToolCellsDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 160;
    static constexpr int CellWidth = 45;
    static constexpr int CellHeight = 30;
    // The palette's rows and columns: a registered cell stands inside them, each in a place of
    // its own.
    static constexpr int RowCount = 14;
    static constexpr int ColumnCount = 2;

    explicit CToolTreeDlg(QWidget *parent = nullptr);

    // The top of each palette row.
    static int RowTop(int row);
    QRect CellRect(const PaletteEntry &entry) const override;
    QRect TipRect(const PaletteEntry &entry) const override;

    void ClosePopups() { actions().ClosePopups(); }

protected:
    void PaintGround(QPainter &painter) override;
    void PaintPicture(QPainter &painter, const PaletteEntry &entry, int picture) override;
    void PaintOverCells(QPainter &painter) override;
};
