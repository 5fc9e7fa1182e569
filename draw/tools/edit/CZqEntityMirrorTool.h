// The entity mirror tool: reflects the selected curves, circles, parts, texts and whole cut
// pieces (with what belongs to them and the fills on them) across a line given by two clicks,
// or, while Tab is held, by a clicked curve's ends. Shift at the final click mirrors copies and
// leaves the selection in place; Ctrl makes the mirrored elements the selection. The symmetry
// tool holds one and calls MirrorSelection.
#pragma once

#include "CZqRegionFinder.h"
#include "CZqSameCutTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

class CZqEntityMirrorTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11123;

    CZqEntityMirrorTool();
    ~CZqEntityMirrorTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    int PreTranslateMessage(WindowMessage *message) override;
    // The view's key-up: a released Tab ends the line pick.
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;
    void HandleKeyUp(unsigned key, unsigned repeat, unsigned flags);

    // Mirrors across the line ab, in place or (Shift in flags) as copies; Ctrl selects the
    // result. False, changing nothing, when a and b lie within 1.0 of each other.
    bool MirrorSelection(const CZqPoint &a, const CZqPoint &b, unsigned flags, RefList &elements);
    void Reset();

    int IsActive() const { return m_bActive; }
    int IsLinePick() const { return m_bLinePick; }
    int IsConstrained() const { return m_bOption; }

private:
    void MirrorAll(const CZqPoint &a, const CZqPoint &b, RefList &elements);
    void MirrorGroups(const CZqPoint &a, const CZqPoint &b, const RefList &groups);
    void MirrorElements(const CZqPoint &a, const CZqPoint &b, const RefList &list, int withNotches);
    void MirrorGroupRecords(const QOELEMENTINFO &info, const CZqPoint &a, const CZqPoint &b);
    // Copies mirrored across a line of a piece that land in a piece of the same mark join it.
    void JoinCopiesToPiece(const RefList &copies);

    RefList m_groups;
    RefList m_copyList;
    CZqSameCutPieceTool m_copier;
    CZqRegionFinder m_finder;
    int m_bLinePick = 0;
    int m_bActive = 0;
    int m_bFirstSet = 0;
    CZqPoint m_ptFirst;
    CZqPoint m_ptSecond;
    // The curve a Tab click took as the line; none for a two-click line.
    QOELEMENTINFO m_lineCurve;
};
