// The part-load tool: holds its own copy of a library part handed over by a pane, draws it
// floating over the drawing, moves its base point to the left click or drag, turns, mirrors,
// nudges and scales it by keys and, on the right button, writes it into the layer as one
// undo step.
#pragma once

#include "CZqToolObject.h"

#include <memory>

class CZqPartDatas;

class CZqPartLoadTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11170;
    static constexpr int kPrompt = 61515;

    CZqPartLoadTool();
    ~CZqPartLoadTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // Holds a copy of part (none for null) and forgets the zoom counter.
    void SetPart(const CZqPartDatas *part);
    // Scales the held part by 1.1 per positive step, 0.9 per negative one.
    void ZoomPart(int steps);
    // Writes the held part into the layer; 0 when none is held.
    int PlacePart();
    int MovePart(int direction, double step);
    int RotatePart(bool positive, double degrees);
    int MirrorPart(bool verticalAxis);
    int ScalePart(bool up, double step);
    void ReleasePart();
    const CZqPartDatas *HeldPart() const { return m_pPart.get(); }

    std::unique_ptr<CZqPartDatas> m_pPart;
    // 1 element by element, 2 as one part, 3 element by element with the fills.
    int m_nPlaceMode = 1;
    // Where a whole part goes in the part array; -1 appends.
    int m_nInsertPos = -1;
    // The pane's zoom counter of the held part; F and G count on it.
    int *m_pZoomSteps = nullptr;

private:
    void FollowPoint(const ZQPOINT &point);
};
