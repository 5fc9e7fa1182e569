// The butt joint tool: after a right click over a selection, two clicks mark an edge of the
// selection and two more a target edge; the selection is then scaled so that both edges are
// equally long, moved so that the first points meet and turned so that the marked edge lies on
// the target. Shift on the last click joins a copy and leaves the selection where it was.
#pragma once

#include "CZqEntityRotateTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "draw/views/tools/CZqGroupMoveTool.h"
#include "draw/views/tools/CZqSameCutTool.h"

#include <QPair>
#include <QSet>

class CZqPingJieTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11117;
    static constexpr int kPointCount = 4;

    CZqPingJieTool();
    ~CZqPingJieTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void Reset();
    int IsArmed() const { return m_bArmed; }
    int Clicks() const { return m_nClicks; }
    const CZqPoint &Point(int i) const { return m_points[i]; }

private:
    // The pick list, then the drag list, without repeats.
    RefList Selection() const;
    // False, changing nothing, when an edge has no length.
    bool ScaleToTarget();
    void ApplyJoin(unsigned flags);
    // The centre the joint scales about: that of the selected curves, or of the whole selection
    // (its pieces by their elements) when it holds no curve.
    CZqPoint ScaleCentre(const RefList &selection);
    // The selection with each piece replaced by its members and the elements it lists.
    RefList ElementsOf(const RefList &selection);
    // The fills that rest on the selection's elements and pieces, in the layer's order.
    QList<int> FillsResting(const RefList &selection);
    void ScaleSelection(const RefList &selection, double k);
    void ScaleElement(const QOELEMENTINFO &info, double k);
    void ScaleCurve(CZqCurve &curve, const QOELEMENTINFO &info, double k);
    // Each notch on the host goes to the same share of its new length, keeping its depth.
    void PlaceNotches(const CZqCurve &host, const QOELEMENTINFO &info, double oldLength);
    void PlaceNotch(CZqCurve &notch, const CZqCurve &host, CQoGroup *piece);
    void DrawAidLine(QPainter *painter, const CZqPoint &from, const CZqPoint &to) const;

    CZqSameCutPieceTool m_copier;
    CZqGroupMoveTool m_mover;
    CZqEntityRotateTool m_rotator;
    RefList m_scaled;
    double m_dInverse = 1.0;
    int m_nClicks = 0;
    CZqPoint m_points[kPointCount];
    int m_bGiven[kPointCount] = {};
    CZqPoint m_ptMouse;
    int m_bArmed = 0;
    CZqPoint m_ptCentre;
    // The elements one scaling has reached (a piece's members may be listed beside it).
    QSet<QPair<int, int>> m_reached;
};
