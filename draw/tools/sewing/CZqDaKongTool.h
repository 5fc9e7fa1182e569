// The punch-hole tool: every left click drops one hole centred on the clicked point. While the
// main frame's input mode is 0 the punch-hole type dialog opens at the click and previews the
// shape live; otherwise the last settings place the hole at once. Each hole is one undo step.
#pragma once

#include "PunchHoleGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"

class CZqDaKongTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11120;
    static constexpr COLORREF kPieceHoleColour = 5923960;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;

    // Empties the preview and builds that shape at the centre; the view redraws.
    void BuildHoleShape(int type, const CZqPoint &centre, const PunchHoleParams &d);
    // Zero values of the engine's type take their defaults (in the current length unit), then
    // the shape is built at the point.
    void PrepareFromSettings(const CZqPoint &point);
    // The type dialog at the point; OK places its last preview and keeps its values.
    void RunTypeDialog(const CZqPoint &point);
    // The preview as layer elements and one undo step; a refused build adds nothing.
    void AddHole(const CZqPoint &point);
    void ClearPreview();

    int HoleType() const { return m_nType; }
    const PunchHoleParams &Params() const { return m_d; }
    const StruPunchHoleShape &Preview() const { return m_Preview; }
    int LengthUnit() const;

private:
    // Copies the program's punch-hole record.
    void OnFirstView() override;

    void AddPartOf(const CZqPoint &point, const QList<const CZqCurve *> &curves, bool hideBasePoint);

    int m_nType = PunchRound;
    PunchHoleParams m_d{};
    StruPunchHoleShape m_Preview;
    int m_nPreviewType = -1;
};
