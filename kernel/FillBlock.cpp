/*
 * Groups curves into blocks by joining those whose bounding boxes overlap or touch, using a sweep
 * along x and a union-find forest over curve indices. Boxes are computed first, then joined
 * pairwise, and finally gathered into blocks in one pass over the curves. The curves' real shapes
 * are not compared, only their boxes.
 */
#include "FillBlock.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct BlockCurveBox
{
    double minX, minY, maxX, maxY;
    bool valid;
};

BlockCurveBox BlockBoxOfCurve(const CZqCurve &curve)
{
    BlockCurveBox box{0, 0, 0, 0, false};
    for (const CZqPoint &pt : curve.m_ptArray) {
        // A no-point entry would stretch the box to 1e20; a curve with no other points stays
        // invalid and joins no block.
        if (pt.IsInfPt())
            continue;
        if (!box.valid) {
            box = {pt.x, pt.y, pt.x, pt.y, true};
            continue;
        }
        box.minX = std::min(box.minX, pt.x);
        box.minY = std::min(box.minY, pt.y);
        box.maxX = std::max(box.maxX, pt.x);
        box.maxY = std::max(box.maxY, pt.y);
    }
    return box;
}

int BlockRoot(std::vector<int> &parent, int i)
{
    while (parent[size_t(i)] != i) {
        // Points each visited entry at its grandparent, which shortens the chain for later
        // lookups.
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

} // namespace

ZqList<FillBlock> MakeFillBlocks(const ZqArray<CZqCurve> &curves)
{
    const int n = curves.GetSize();
    std::vector<BlockCurveBox> boxes;
    boxes.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        boxes.push_back(BlockBoxOfCurve(curves[i]));
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    // A sweep along x: each box meets only the boxes that start before it ends.
    std::vector<int> byMinX;
    for (int i = 0; i < n; ++i)
        if (boxes[size_t(i)].valid)
            byMinX.push_back(i);
    std::sort(byMinX.begin(), byMinX.end(),
              [&boxes](int a, int b) { return boxes[size_t(a)].minX < boxes[size_t(b)].minX; });
    for (size_t a = 0; a < byMinX.size(); ++a) {
        const BlockCurveBox &p = boxes[size_t(byMinX[a])];
        // The list is sorted by left edge, so the first box starting beyond p.maxX ends the
        // search. With x ranges 0-10, 5-15 and 12-20 and equal heights, the first and third never
        // meet but are joined through the second.
        for (size_t b = a + 1; b < byMinX.size() && boxes[size_t(byMinX[b])].minX <= p.maxX; ++b) {
            const BlockCurveBox &q = boxes[size_t(byMinX[b])];
            if (q.minY <= p.maxY && p.minY <= q.maxY) {
                const int ra = BlockRoot(parent, byMinX[a]), rb = BlockRoot(parent, byMinX[b]);
                // The smaller index becomes the root, so a block's root is its first curve.
                parent[size_t(std::max(ra, rb))] = std::min(ra, rb);
            }
        }
    }
    ZqList<FillBlock> blocks;
    std::vector<int> blockOfRoot(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const BlockCurveBox &box = boxes[size_t(i)];
        if (!box.valid)
            continue;
        // Blocks are created when their first curve comes up, which gives their order. Their final
        // boxes are not compared again, so two separate blocks can have overlapping boxes.
        const int root = BlockRoot(parent, i);
        int &k = blockOfRoot[size_t(root)];
        if (k < 0) {
            k = int(blocks.size());
            FillBlock block;
            block.box[0] = ZQPOINT{box.minX, box.minY, 0.0};
            block.box[1] = ZQPOINT{box.maxX, box.maxY, 0.0};
            blocks.append(block);
        }
        FillBlock &block = blocks[k];
        block.box[0].x = std::min(block.box[0].x, box.minX);
        block.box[0].y = std::min(block.box[0].y, box.minY);
        block.box[1].x = std::max(block.box[1].x, box.maxX);
        block.box[1].y = std::max(block.box[1].y, box.maxY);
        block.ids.append(curves[i].GetID());
        block.takenIds.append(curves[i].GetID());
    }
    return blocks;
}

bool FillBlockHolds(const FillBlock &block, double x, double y)
{
    const ZQPOINT &a = block.box[0], &b = block.box[1];
    // A product is zero or negative exactly when the value lies between the two edges: for 0 to
    // 10, x = 5 gives -25 and holds, x = 12 gives 24 and does not.
    return (x - b.x) * (x - a.x) <= 0.0 && (y - b.y) * (y - a.y) <= 0.0;
}
