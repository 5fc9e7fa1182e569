// The system delete: a right click deletes the selection so that the drawing stays whole (its
// notches and topstitch lines leave the lists of their hosts and pieces first; groups are never
// deleted as such) together with the fills whose reference points the last box caught; one
// undo step. Placed pictures are picked and deleted through the element room.
#pragma once

#include "CZqToolObject.h"
#include "ElementRoomEngine.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

#include <QList>

#include <memory>

class ToolCallTrace;

class CZqSystemDelTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11164;

    explicit CZqSystemDelTool(ToolCallTrace *trace);

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    const QList<CZqPoint> &AllReferencePoints() const { return m_allPoints; }
    const QList<CZqPoint> &PickedReferencePoints() const { return m_pickedPoints; }
    const QList<int> &PickedRegions() const { return m_pickedRegions; }
    // The element-room engine it picks placed pictures with; null when the program has none.
    ElementRoomEngine *ElementRoom() const { return m_pElementRoom; }

    // The selection deleted: groups leave the lists untouched, notches and topstitch lines are
    // taken off their hosts and pieces and deleted, then everything still selected goes.
    void DeleteSelection();
    // The picked fills, the highest index first, with their reference points.
    void DeletePickedRegions();

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void DeleteNotch(const QOELEMENTINFO &ref);
    void DeleteTopstitch(const QOELEMENTINFO &ref);
    void ForgetPick();

    ToolCallTrace *m_pTrace;
    std::unique_ptr<CZqToolObject> m_pElementRoomTool;
    ElementRoomEngine *m_pElementRoom = nullptr;
    CZqRect m_box{0, 1.0, 0};
    QList<CZqPoint> m_pickedPoints;
    QList<CZqPoint> m_allPoints;
    QList<int> m_pickedRegions;
};
