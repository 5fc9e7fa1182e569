// The art pen ("艺术笔"): a left drag samples a path; the release divides it into six parts
// and adds a left and a right outline at the half-widths of the input bar's style (23 styles),
// closed by straight or pointed caps; on a fill region the stroke becomes a new region with the
// fill made lighter or darker by 50 − the bar's slider. The slider re-tunes the last stroke's
// region, one undo step per gesture. "[" and "]" shrink and grow the stroke.
#pragma once

#include "ArtPenStroke.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolMessage.h"

#include <QList>

#include <functional>

class CZqArtPenTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    // Samples closer than this many milliseconds to the last are skipped.
    static constexpr qint64 kSampleInterval = 31;

    CZqArtPenTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    // Reads the slider's lightness and the style from the input bar; takes no point.
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // The input bar's slider at position: the last stroke's region takes the region beneath's
    // fill made lighter or darker by 50 − position; one undo step when the gesture ends.
    void OnLightnessSlider(int position, bool gestureEnd = true);
    int GetStrokeValue() const { return m_nLightness; }

    // The millisecond clock of the sampling (the system's unless set).
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    const QList<CZqPoint> &Samples() const { return m_Samples; }
    const ArtPenStroke::Outlines &Outlines() const { return m_Outlines; }
    double SizeFactor() const { return m_dSize; }
    int StrokeRegion() const { return m_nStrokeRegion; }
    int BaseRegion() const { return m_nBaseRegion; }
    bool HasStartCap() const { return m_bStartCap; }
    bool HasEndCap() const { return m_bEndCap; }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    // Makes the stroke from the samples; false when they do not divide into seven nodes.
    bool MakeStroke();
    void AddCap(bool atStart, ZqList<CurveRecord> &records, ZqList<QOELEMENTINFO> &references);
    void MakeStrokeRegion(int beneath, const ZqList<CurveRecord> &records,
                          const ZqList<QOELEMENTINFO> &references);
    // The kept indexes, unless an undo, redo or another edit has stored a step since.
    bool KeptRegionsValid();

    std::function<qint64()> m_clock;
    QList<CZqPoint> m_Samples;
    qint64 m_nLastSample = 0;
    ArtPenStroke::Outlines m_Outlines;
    int m_nLightness = 50;
    int m_nStrokeRegion = -1;
    int m_nBaseRegion = -1;
    int m_nKeptStep = -1;
    int m_nStyle = 0;
    bool m_bStartCap = false;
    bool m_bEndCap = false;
    double m_dSize = 1.0;
};
