// The freehand pen: the left button held draws a stroke exactly as the mouse moves, thinned
// and added on release as one undo step; the right button held draws a lasso (one point per
// 30 ms at most), which C makes transparent and D keeps alone in the topmost placed picture it
// meets.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include <QList>
#include <QPoint>

#include <functional>

class CZqFreeDrawTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    // Milliseconds of a monotonic clock.
    using Clock = std::function<quint32()>;
    static constexpr quint32 kLassoSampleMs = 30;

    CZqFreeDrawTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void ClearLasso() { m_lasso.clear(); }
    // The clock the lasso samples by (tests step it).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    const QList<CZqPoint> &Stroke() const { return m_stroke; }
    const QList<QPoint> &Lasso() const { return m_lasso; }

    // The index of the topmost placed picture the lasso meets; -1 when none.
    int FindLassoedPicture() const;
    // The lasso's inside made transparent (C) or alone kept (D) in that picture; false when
    // there is none or its bytes do not decode.
    bool EraseInsideLasso();
    bool KeepInsideLasso();

private:
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    bool ChangeLassoedPicture(bool keepInside);

    QList<CZqPoint> m_stroke;
    QList<QPoint> m_lasso;
    quint32 m_lastSample = 0;
    Clock m_clock;
};
