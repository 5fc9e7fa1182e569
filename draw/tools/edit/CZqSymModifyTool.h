// The symmetric modification tool: a right click over selected curves starts it, two clicks
// give the axis and every selected curve gets a mirrored partner. Dragging a point of either
// side moves its mirror image on the other; Ctrl then a click adds a point pair, Shift then a
// box (or a right click on a point) deletes pairs. A right click keeps both sides, Shift+right
// only the edited sources, Ctrl+right only the mirrors; Esc or Delete drops the mirrors.
// Undo and redo are blocked while it runs; the finish stores one undo step.
#pragma once

#include "CZqToolObject.h"
#include "CrossMarksPicture.h"
#include "ToolEntry.h"

#include "kernel/CZqRect.h"

#include <QByteArray>
#include <QList>

class CZqSymModifyTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11188;
    static constexpr int kUndoBlock = 12000;

    // A selected curve and its mirror, by id.
    struct Pair
    {
        int source = -1;
        int mirror = -1;
        // The source's points when it was mirrored.
        ZqList<CZqPoint> sourceStart;
    };

    CZqSymModifyTool();
    ~CZqSymModifyTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void Reset();
    int IsStarted() const { return m_bStarted; }
    int IsAxisDone() const { return m_bAxisDone; }
    int IsOrthogonal() const { return m_bOrthogonal; }
    const QList<Pair> &Pairs() const { return m_pairs; }

private:
    enum class Side
    {
        Source,
        Mirror
    };
    void PickAxisPoint(const CZqPoint &up);
    void CreateMirrors();
    // The pair hit at the point (the source tried first), its curves as current and partner; the
    // curves of the same side that end at the point become the joined curves. False on no hit.
    bool PickPair(const CZqPoint &pt);
    void DragPoint(const CZqPoint &pt);
    void AddPointPair(const CZqPoint &pt);
    bool DeletePointPair(const CZqPoint &pt);
    void DeleteBoxedPoints();
    void FinishDelete(Side side);
    // Ends as Esc does: the mirrors go; an undo step (commit set) only for edits that stay.
    void Abandon(bool commit);
    bool SourcesUnchanged() const;
    void Finish();
    CZqCurve *Curve(int id) const;
    CZqPoint Mirrored(const CZqPoint &pt) const;
    // Drags the curve's vertex near pt onto it and its partner's vertex of the same index onto
    // the mirror image.
    void DragWithPartner(int curve, int partner, const CZqPoint &pt);

    int m_bStarted = 0;
    int m_bAxisDone = 0;
    int m_bOrthogonal = 0;
    int m_bBoxMode = 0;
    int m_bAddArmed = 0;
    int m_bPairPicked = 0;
    int m_bDragged = 0;
    int m_bBoxActive = 0;
    int m_nSavedOpMode = -1;
    CZqPoint m_ptAxisA;
    CZqPoint m_ptAxisB;
    CZqPoint m_ptDown;
    CZqPoint m_ptHover;
    int m_nCurrent = -1;
    int m_nPartner = -1;
    QList<Pair> m_pairs;
    QList<int> m_joined;
    QList<int> m_joinedPartners;
    CZqRect m_box;
    float m_fEndTolerance = 5.0f;
    // The drawing when the tool started, while its snapshot was current.
    QByteArray m_startBytes;
    // The crosses on every vertex of the pairs.
    CrossMarksPicture m_crosses;
};
