// Deletes the layer's sign points inside a dragged rectangle; a lone Ctrl tap deletes them
// all. Each deletion is an undo step and marks the drawing modified.
#pragma once

#include "CZqToolObject.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

class CZqSignPtDelTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    CZqSignPtDelTool();
    ~CZqSignPtDelTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *) override {}
    int GetOpMode() const override { return 11203; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
    void HandleLButtonDown(const CZqPoint &point);
    void HandleMouseMove(const CZqPoint &point);
    void HandleLButtonUp(const CZqPoint &point);

    const CZqRect &DeleteRect() const { return m_DeleteRect; }
    int IsDragging() const { return m_bDragging; }

private:
    void Clear();
    // Undo step, modified flag; nothing when nothing went.
    void Commit(int removed);

    CZqRect m_DeleteRect;
    int m_bDragging = 0;
    // Ctrl is down and no other key came since.
    int m_bCtrlAlone = 0;
};
