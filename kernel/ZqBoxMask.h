// Where a set of boxes lies within a frame, on a grid of square tiles: whether a rectangle meets
// one of the boxes is answered at once, for any number of boxes. The answer is yes also for a
// rectangle that only meets a tile one of them touches, never no for one that meets a box
// within the frame; what lies outside the frame meets nothing.
#pragma once

#include <QRectF>
#include <optional>
#include <vector>

class ZqBoxMask
{
public:
    // tile: the tiles' side, in the boxes' units; the frame is cut into at most kMaxTiles.
    ZqBoxMask(const std::vector<QRectF> &boxes, const QRectF &frame, double tile);

    bool Meets(const QRectF &rect) const
    {
        int x0, y0, x1, y1;
        return TileRange(rect, x0, y0, x1, y1) && TouchedBefore(x1 + 1, y1 + 1) - TouchedBefore(x0, y1 + 1) -
                                                          TouchedBefore(x1 + 1, y0) + TouchedBefore(x0, y0) >
                                                      0;
    }
    // The bounds of the boxes' parts within the frame; none when no box meets it.
    const std::optional<QRectF> &Bounds() const { return m_bounds; }

    static constexpr int kMaxTiles = 1 << 20;

private:
    // The tiles rect covers, clipped to the grid; false when it lies outside the frame.
    bool TileRange(const QRectF &rect, int &x0, int &y0, int &x1, int &y1) const
    {
        if (m_cols == 0 || !(rect.left() <= m_frame.right() && rect.right() >= m_frame.left() &&
                             rect.top() <= m_frame.bottom() && rect.bottom() >= m_frame.top()))
            return false;
        x0 = TileOf(rect.left() - m_frame.left(), m_cols);
        x1 = TileOf(rect.right() - m_frame.left(), m_cols);
        y0 = TileOf(rect.top() - m_frame.top(), m_rows);
        y1 = TileOf(rect.bottom() - m_frame.top(), m_rows);
        return true;
    }
    // The tile at offset from the frame's side, among count.
    int TileOf(double offset, int count) const
    {
        const double t = offset * m_perTile;
        return t <= 0.0 ? 0 : t >= double(count - 1) ? count - 1 : int(t);
    }
    // Tiles touched among those above and left of tile (x, y), that one excluded.
    int TouchedBefore(int x, int y) const { return m_sums[size_t(y) * size_t(m_cols + 1) + size_t(x)]; }

    QRectF m_frame;
    std::optional<QRectF> m_bounds;
    double m_perTile = 1.0;
    int m_cols = 0;
    int m_rows = 0;
    // Summed counts of touched tiles, (m_cols + 1) x (m_rows + 1).
    std::vector<int> m_sums;
};
