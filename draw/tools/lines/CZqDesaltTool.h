// The dodge: a square brush dragged over a placed picture lightens and desaturates each
// pixel under it once per stroke; the release writes the picture back as PNG, one undo step.
// [ and ] make the brush smaller and larger.
#pragma once

#include "DodgeGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolMessage.h"

#include <QImage>
#include <QList>
#include <QPoint>

class CZqDesaltTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr unsigned kSmallerKey = 219;
    static constexpr unsigned kLargerKey = 221;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;

    int BrushSize() const { return m_nBrushSize; }
    int PickedElement() const { return m_nPicked; }

private:
    int m_nPicked = -1;
    QList<QPoint> m_Stroke;
    QImage m_Picture;
    CZqPoint m_Cursor{0.0, 0.0, 0.0};
    int m_nBrushSize = Dodge::kDefaultBrush;
};
