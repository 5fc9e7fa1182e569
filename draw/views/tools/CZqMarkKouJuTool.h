// Turns the drag-selected elements into a fastener: a part of kind 6 carrying the material
// typed in the fastener dialog, in place of the elements it was made from.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/StruMatInfo.h"

#include <QStringList>

class CZqMarkKouJuTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    int Attach(CQoBaseView *view) override;
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

    // The whole operation: dialog, part, originals removed, one undo step.
    void HandleRButtonDown(unsigned flags, const CZqPoint &point);

    // The material record of the nine typed texts, in the dialog's output order.
    static StruMatInfo MaterialFromTexts(const QStringList &texts);
    // Copies the fill regions the selection bounds and the selected elements of kinds 1, 2, 4, 12
    // and 13 into the part; returns the references copied.
    RefList BuildFastenerPart(CZqPartDatas &part);
    // Deletes the copied elements and the decorative-line records naming them.
    void RemoveOriginals(const RefList &copied);
    void AddOutlineRegion(CZqPartDatas &part);

    COLORREF m_crOutline = 0xFFFFE0;
};
