// Fills the drag image of the move and rotate tools from a selection: the grain lines and
// outlines of the selected cut pieces (and of a symmetric piece's partner), then copies of the
// other listed elements. A helper attached with its owner; never the current tool.
#pragma once

#include "CZqToolObject.h"

class CZqMoveBuffer;

class CZqDragPreviewTool : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;

    // Empties the buffer, then adds the outlines of the selection's groups and the elements.
    void CollectSelection(CZqMoveBuffer &buffer, const RefList &selection, const RefList &elements);
    void AddGroupOutlines(CZqMoveBuffer &buffer, const RefList &groups);
    // An element of another kind than curve, circle, part or text is reported and left out.
    void AddElements(CZqMoveBuffer &buffer, const RefList &elements);
};
