// The horizontal tool strip (dialog 137) of the preview bar: the palette's 28 entries in
// two rows of fourteen cells that widen with the main window (message 2034), pictures at
// 90 %, with its own current entry and auxiliary dialogs.
#pragma once

#include "ToolCellsDlg.h"

class CPreviewStripDlg : public ToolCellsDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 137;
    static constexpr int Columns = 14;

    explicit CPreviewStripDlg(QWidget *parent = nullptr);

    // Strip row and column of an entry: palette rows 2k and 2k + 1 fill columns 2k and 2k + 1.
    static int StripRow(const PaletteEntry &entry) { return entry.row % 2; }
    static int StripColumn(const PaletteEntry &entry) { return entry.row / 2 * 2 + entry.column; }
    // The cell width that a main window of that client width gives; the old one below 551.
    static int CellWidthFor(int clientWidth, int previous);

    QRect CellRect(const PaletteEntry &entry) const override;
    int cellWidth() const { return m_nCellWidth; }

    int m_nStripTop = 30;
    int m_nLeftMargin = 13;
    int m_nCellHeight = 28;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void PaintGround(QPainter &painter) override;
    void PaintPicture(QPainter &painter, const PaletteEntry &entry, int picture) override;

private:
    int m_nCellWidth = 0;
};
