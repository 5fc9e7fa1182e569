// The region dig tool: a box drawn with the left button chooses a window of the drawing, a
// right click copies it as a floating picture (the selected curves cut at the window's sides,
// the curves of the parts wholly inside it and the window as a green frame). F and G scale the
// copy, a drag moves it and the release drops it into the drawing with a child-label record of
// the source's labels, as one undo step; N opens it as a new small drawing of the sewing
// drawing instead.
#pragma once

#include "CZqToolObject.h"
#include "DragPicture.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

#include <QList>

class CZqDigRegionTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11127;
    // The document type of a sewing drawing and that of its small drawings.
    static constexpr int kSewingDrawing = 3;
    static constexpr int kSmallDrawing = 9;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void ExtractRegion();
    // Cuts curve at the side line into out: the pieces, or the curve whole when nothing cuts.
    static void SplitAtEdge(CZqCurve curve, const CZqCurve &side, QList<CZqCurve> &out);
    void CollectCopies();
    static ZQRECT GetCopiesBounds(QList<CZqCurve> &curves);
    void OpenCopiesAsDrawing();
    // The title of the n-th small drawing of a sewing drawing.
    static QString SmallDrawingTitle(int n);

    int IsPlacing() const { return m_placing; }
    const CZqRect &DigRect() const { return m_digRect; }
    const QList<CZqCurve> &Copies() const { return m_copies; }

private:
    void ScaleCopies(double factor);
    void DropCopies();
    // The TBX_File rows of the record; 0 without an open connection.
    int CountLinkedRows(const QString &recordKey) const;

    CZqRect m_digRect{0, 1.0, 0};
    int m_placing = 0;
    QList<CZqCurve> m_copies;
    // The copies drawn through a picture when they are many.
    DragPicture m_copiesPicture;
    QList<CZqCurve> m_pieces;
    CZqPoint m_curPoint;
    CZqPoint m_lastPoint;
};
