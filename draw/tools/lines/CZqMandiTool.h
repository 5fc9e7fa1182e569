// The all-over fill ("满地"): a right click takes the selected elements as the motif; then each
// two-click stroke shows a coloured preview of the motif turned to the stroke and scaled to its
// length; the next right click (or Yes when leaving the view) places copies along every stroke,
// with copies of the fill regions resting on the motif, as one undo step. Delete drops the last
// stroke; a right click during a stroke drops that stroke.
#pragma once

#include "AllOverGeometry.h"
#include "ToolEntry.h"

#include "AllOverFillSettings.h"
#include "CZqToolObject.h"
#include "ToolMessage.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"

#include <QList>

#include <array>
#include <functional>

class CZqMandiTool : public CZqToolObject, public ToolMouseHandlers, public AllOverFillSettings
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr std::array<COLORREF, 10> kPreviewColours{
        0xE96226, 0x326478, 0x5ADAF0, 0x129FCC, 0x0341E0, 0xF5EA87, 0x44E473, 0x74D099, 0xD32E4F, 0x43959E};
    // The random source draws from the first nine colours only.
    static constexpr int kDrawnColours = 9;
    static constexpr COLORREF kMarkerColour = 0x485BF1;

    CZqMandiTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    int IsActive() const override { return m_bActive; }
    int HasPending() const override;
    void Commit() override;

    // The source of colour indexes (0 to kDrawnColours − 1); a clock-seeded generator unless set.
    void SetRandomSource(std::function<int()> source) { m_random = std::move(source); }

    const CZqPartDatas &Motif() const { return m_Motif; }
    const CZqPoint &Anchor() const { return m_Anchor; }
    const QList<CZqCurve> &Strokes() const { return m_Strokes; }
    const QList<CZqPartDatas> &Previews() const { return m_Previews; }
    COLORREF StrokeColour() const { return kPreviewColours[size_t(m_nLastColour)]; }

private:
    // Takes the selection as the motif; false (staying off) when it holds nothing to repeat or
    // the motif has no height.
    bool TakeMotif();
    double MotifHeight() const;
    // The motif as a stroke from start to end shows it.
    CZqPartDatas PreviewOf(const CZqPoint &start, const CZqPoint &end) const;
    void NextColour();
    void Generate();
    void PlaceAlong(const CZqCurve &stroke, const QList<int> &regions);

    std::function<int()> m_random;
    int m_nLastColour = 0;
    int m_bActive = 0;
    int m_nClickState = 0;
    CZqCurve m_Stroke;
    QList<CZqCurve> m_Strokes;
    QList<CZqPartDatas> m_Previews;
    CZqPartDatas m_Motif;
    RefList m_Selection;
    CZqPoint m_Anchor;
};
