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
