/*
 * Lays a tile grid over the frame, marks the tiles that boxes touch and builds a summed-area table
 * of them, so that the covered tiles in a block follow from four entries. Counts are reduced to 0
 * or 1 before the second summation, so overlapping boxes count a tile once.
 */
#include "ZqBoxMask.h"

#include <algorithm>
#include <cmath>

ZqBoxMask::ZqBoxMask(const std::vector<QRectF> &boxes, const QRectF &frame, double tile) : m_frame(frame)
{
    // The negated test also catches NaN sizes, which fail every comparison.
    if (!(frame.width() >= 0.0 && frame.height() >= 0.0 && std::isfinite(frame.width()) &&
          std::isfinite(frame.height())))
        return;
    // A frame of large area gets larger tiles rather than more; the 1e-9 floor keeps the division
    // below finite.
    const double side = std::max({tile, std::sqrt(frame.width() * frame.height() / kMaxTiles), 1e-9});
    m_perTile = 1.0 / side;
    m_cols = std::max(1, int(std::ceil(frame.width() * m_perTile)));
    m_rows = std::max(1, int(std::ceil(frame.height() * m_perTile)));
    // Each box adds one at its first tile and takes it back past its last, both ways; summed,
    // a tile counts the boxes over it.
    const size_t stride = size_t(m_cols) + 1;
    std::vector<int> over(stride * (size_t(m_rows) + 1), 0);
    double left = frame.right(), top = frame.bottom(), right = frame.left(), bottom = frame.top();
    for (const QRectF &box : boxes) {
        int x0, y0, x1, y1;
        if (!TileRange(box, x0, y0, x1, y1))
            continue;
        left = std::min(left, std::max(box.left(), frame.left()));
        top = std::min(top, std::max(box.top(), frame.top()));
        right = std::max(right, std::min(box.right(), frame.right()));
        bottom = std::max(bottom, std::min(box.bottom(), frame.bottom()));
        // A box over tiles 1 to 2 both ways puts +1 at (1,1) and (3,3), -1 at (3,1) and (1,3). The
        // spare row and column hold marks past the last tile.
        over[size_t(y0) * stride + size_t(x0)] += 1;
        over[size_t(y0) * stride + size_t(x1) + 1] -= 1;
        over[(size_t(y1) + 1) * stride + size_t(x0)] -= 1;
        over[(size_t(y1) + 1) * stride + size_t(x1) + 1] += 1;
    }
    if (left <= right && top <= bottom)
        m_bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < m_cols; ++x) {
            const size_t at = size_t(y) * stride + size_t(x);
            over[at] += (x > 0 ? over[at - 1] : 0) + (y > 0 ? over[at - stride] : 0) -
                        (x > 0 && y > 0 ? over[at - stride - 1] : 0);
        }
    m_sums.assign(stride * (size_t(m_rows) + 1), 0);
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < m_cols; ++x) {
            // Shifted by one, so row 0 and column 0 stay zero and need no edge test.
            const size_t at = (size_t(y) + 1) * stride + size_t(x) + 1;
            m_sums[at] = (over[size_t(y) * stride + size_t(x)] > 0 ? 1 : 0) + m_sums[at - 1] +
                         m_sums[at - stride] - m_sums[at - stride - 1];
        }
}
