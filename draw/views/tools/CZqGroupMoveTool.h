// Moves elements of the attached layer by an offset: loose elements, and whole cut pieces with
// what the kernel keeps about them (the piece's lists, the group's members, its point and
// boxes, its property record, its corner and chamfer records). A helper held by the move,
// extraction and butt-joint tools and the seam walk; never the current tool. Takes no undo
// snapshot and does not redraw: the host does both.
#pragma once

#include "CZqToolObject.h"

// 1 when an entry of list has the element's id and kind (the sub is not compared), else 0.
int IsElementInList(const QOELEMENTINFO *element, const RefList *list);

class CZqGroupMoveTool : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;

    void MoveGroups(const RefList &groups, const CZqPoint *offset);
    // Nothing for a reference that is no group.
    void MoveGroup(const QOELEMENTINFO &group, const CZqPoint *offset);
    void MoveGroupRecord(const QOELEMENTINFO &group, const CZqPoint *offset);
    // Moves the listed elements (references that are gone are pruned). A curve's notches move
    // with it when moveAllNotches is set, or when moveNotches is set and the curve is no net
    // outline (line mode 0x4000); a notch that is in the list itself moves once.
    void OffsetElements(RefList &elements, const CZqPoint *offset, int moveAllNotches, int moveNotches);
    void MoveCornerRecords(CQoGroup *group, const CZqPoint *offset);
};
