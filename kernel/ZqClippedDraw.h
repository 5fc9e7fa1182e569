// What a clipped draw of a layer takes from its search index, and the drawing of it: elements
// whole, and of curves the runs of segments that come near the clip, each element once and in
// the drawing's order. A curve's runs that touch join into one line.
#pragma once

#include "ZqBoxMask.h"
#include "ZqNearSearch.h"

#include <QRectF>
#include <vector>

class QPainter;

class ZqClippedDraw
{
public:
    // The element of entry whole, or of a curve entry its run of segments.
    void Take(const ZqNearSearch::Entry &entry);
    void TakeWhole(const ZqNearSearch::Item &item);
    // Of a curve entry drawn with straight lines, only the segments whose picture may reach into
    // near (at pixelsPerUnit): those of the others reach into it no more than the entry's run
    // cut there would. Of another curve entry its whole run.
    void TakeNear(const ZqNearSearch::Entry &entry, const ZqBoxMask &near, double pixelsPerUnit);
    // Draws what was taken, at scale 1, smaller order first.
    void Draw(QPainter *painter, const ZqNearSearch::Order &order);

private:
    struct Piece
    {
        CZqBase *element = nullptr;
        int kind = 0;
        // A curve's vertex run [first, last]; -1 for an element taken whole.
        int first = -1;
        int last = -1;
    };

    std::vector<Piece> m_pieces;
};
