/*
 * Keeps a grid of weave cells with its place in a frame, changes cells by pointer position and
 * renders them. Reset has to come first, since it sets the counts, the rectangle and the cells on
 * which the other methods rely. Points are given in the frame's coordinates, while Paint takes an
 * origin of its own, which lets Picture draw the same grid at 0, 0 and Save write the result to
 * disk.
 */
#include "WeaveDiagram.h"

#include "StitchSymbols.h"

#include "libs/sqldb/AfxFiles.h"

#include <QImage>
#include <QPainter>

void WeaveDiagram::Reset(int columns, int rows, const QRect &frame)
{
    m_columns = columns;
    m_rows = rows;
    const int width = std::max(columns, 0) * CellSize;
    const int height = std::max(rows, 0) * CellSize;
    // In a frame 400 wide, 10 columns take 140 pixels and start 130 from its left edge.
    m_rect = QRect(frame.left() + (frame.width() - width) / 2, frame.top() + (frame.height() - height) / 2,
                   width, height);
    // Must follow the new counts, because Clear sizes the cell lists from them.
    Clear();
}

void WeaveDiagram::Clear()
{
    m_cells.clear();
    for (int row = 0; row < m_rows; ++row)
        m_cells.append(QList<int>(std::max(m_columns, 0), 0));
}

int WeaveDiagram::cell(int row, int column) const
{
    return row >= 0 && row < m_cells.size() && column >= 0 && column < m_cells[row].size()
               ? m_cells[row][column]
               : 0;
}

bool WeaveDiagram::CellAt(const QPoint &point, int &row, int &column) const
{
    // Left plus width is used since QRect::right() is one pixel less. A grid without columns has
    // no width, so no point passes and no empty row is indexed.
    if (m_cells.isEmpty() || point.x() < m_rect.left() || point.x() >= m_rect.left() + m_rect.width() ||
        point.y() < m_rect.top() || point.y() >= m_rect.top() + m_rect.height())
        return false;
    column = (point.x() - m_rect.left()) / CellSize;
    row = (point.y() - m_rect.top()) / CellSize;
    return true;
}

bool WeaveDiagram::SetCellAt(const QPoint &point, int value)
{
    int row = 0;
    int column = 0;
    if (!CellAt(point, row, column))
        return false;
    m_cells[row][column] = value;
    return true;
}

bool WeaveDiagram::IsInside(const QPoint &point) const
{
    return point.x() > m_rect.left() && point.x() < m_rect.left() + m_rect.width() &&
           point.y() > m_rect.top() && point.y() < m_rect.top() + m_rect.height();
}

void WeaveDiagram::FillBand(const QPoint &start, const QSize &size, int value)
{
    const int firstColumn = (start.x() - m_rect.left()) / CellSize;
    // With a start 20 pixels from the grid's left edge and a width of 30, columns 20 / 14 = 1 to
    // 50 / 14 = 3 are filled. The loops clamp both ends to the grid.
    const int lastColumn = (start.x() + size.width() - m_rect.left()) / CellSize;
    const int firstRow = (start.y() - m_rect.top()) / CellSize;
    const int lastRow = (start.y() + size.height() - m_rect.top()) / CellSize;
    for (int column = std::max(firstColumn, 0); column <= lastColumn && column < m_columns; ++column)
        for (int row = std::max(firstRow, 0); row <= lastRow && row < m_rows; ++row)
            m_cells[row][column] = value;
}

void WeaveDiagram::Paint(QPainter &painter, const QPoint &origin, bool knitted) const
{
    const int width = m_rect.width();
    const int height = m_rect.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    // Starting at 1 leaves out the outer border. The lines come before the cells, so marks and
    // symbols cover them.
    for (int i = 1; i < m_rows; ++i)
        painter.drawLine(origin.x(), origin.y() + CellSize * i, origin.x() + width,
                         origin.y() + CellSize * i);
    for (int i = 1; i < m_columns; ++i)
        painter.drawLine(origin.x() + CellSize * i, origin.y(), origin.x() + CellSize * i,
                         origin.y() + height);
    for (int row = 0; row < m_cells.size(); ++row)
        for (int column = 0; column < m_cells[row].size(); ++column) {
            const int value = m_cells[row][column];
            const QPoint corner(origin.x() + column * CellSize, origin.y() + row * CellSize);
            if (!knitted && value == Marked)
                painter.fillRect(QRect(corner, QSize(CellSize, CellSize)), Qt::black);
            else if (knitted && value > 0)
                painter.drawImage(corner, StitchSymbols::Picture(value));
        }
    painter.restore();
}

QImage WeaveDiagram::Picture(bool knitted) const
{
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return {};
    QImage picture(m_rect.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Paint(painter, QPoint(0, 0), knitted);
    return picture;
}

QString WeaveDiagram::Save(const QString &programFolder, bool knitted) const
{
    const QImage picture = Picture(knitted);
    const QString folder = programFolder + QStringLiteral("geili");
    // The null test comes first, so an empty diagram does not create the folder.
    if (picture.isNull() || !AfxCreateDirectory(folder))
        return {};
    const QString path = folder + QStringLiteral("/bbb.jpg");
    return picture.save(path, "JPG") ? path : QString();
}
