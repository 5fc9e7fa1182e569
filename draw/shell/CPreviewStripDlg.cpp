#include "CPreviewStripDlg.h"

#include "draw/dialogs/controls/ControlMessages.h"
#include "guikit/BitmapResource.h"

#include <QPainter>

namespace {

// Dialog 137 is 524 x 43 dialog units.
constexpr QSize TemplateSize(786, 70);
constexpr float PictureScale = 0.9f;
// The grounds: a tile left of the cells and the band under them.
constexpr int StripTileBitmap = 980;
constexpr int StripBandBitmap = 983;

} // namespace

CPreviewStripDlg::CPreviewStripDlg(QWidget *parent)
    : ToolCellsDlg(TemplateId, ToolPaletteActions::Owner::Strip, QColor(208, 211, 221), parent)
{
    resize(TemplateSize);
    // Both rows of cells stay in sight in the bar.
    setMinimumHeight(m_nStripTop + 2 * m_nCellHeight + 4);
    Create();
}

bool CPreviewStripDlg::OnInitDialog()
{
    ToolCellsDlg::OnInitDialog();
    m_nCellWidth = (width() - 180) / Columns;
    return true;
}

int CPreviewStripDlg::CellWidthFor(int clientWidth, int previous)
{
    if (clientWidth < 551)
        return previous;
    return qMax((clientWidth - 500) / Columns, 40);
}

void CPreviewStripDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message != WM_STRIP_RESIZE) {
        ToolCellsDlg::OnControlNotify(message, wParam, lParam);
        return;
    }
    m_nCellWidth = CellWidthFor(int(wParam), m_nCellWidth);
    update();
}

QRect CPreviewStripDlg::CellRect(const PaletteEntry &entry) const
{
    const int left = m_nLeftMargin + StripColumn(entry) * m_nCellWidth;
    const int top = m_nStripTop + StripRow(entry) * m_nCellHeight;
    return QRect(QPoint(left, top), QPoint(left + m_nCellWidth, top + m_nCellHeight));
}

void CPreviewStripDlg::PaintGround(QPainter &painter)
{
    painter.fillRect(rect(), QColor(208, 211, 221));
    const QImage tile = LoadBitmapResource(StripTileBitmap);
    painter.drawImage(QPoint(0, m_nStripTop - 3), tile, QRect(0, 0, m_nCellWidth, 2 * m_nCellHeight));
    const int bandWidth = Columns * m_nCellWidth < 629 ? 630 : Columns * m_nCellWidth;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(6, m_nStripTop - 3, bandWidth, 2 * m_nCellHeight + 4),
                      LoadBitmapResource(StripBandBitmap));
}

void CPreviewStripDlg::PaintPicture(QPainter &painter, const PaletteEntry &entry, int picture)
{
    const QImage bitmap = LoadBitmapResource(entry.pictures[picture]);
    const QSize scaled(int(bitmap.width() * PictureScale), int(bitmap.height() * PictureScale));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(CellRect(entry).topLeft(), scaled), bitmap);
}
