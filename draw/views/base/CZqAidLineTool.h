// The aid-line tool every tool view carries: it keeps the view's last snapped mouse point and,
// on Alt+S or Alt+D over a plain line, adds construction lines through it (a horizontal and a
// vertical line 6000 long, or four lines 3000 long along and across the line); either key over
// an aid line deletes it. Aid lines are kernel curves with the assist state and a fixed look,
// listed in the layer's aid-line list.
#pragma once

#include "CZqToolObject.h"

class CZqAidLineTool : public CZqToolObject
{
public:
    void Draw(QPainter *) override {}
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    int PreTranslateMessage(WindowMessage *message) override;

    void AddAidLine(CZqCurve curve);
    void RemoveAidLineInfo(int id, int kind);
    static bool IsPlainCurve(const CZqBase &element);
    static bool IsAidCurve(const CZqBase &element);
    const CZqPoint &GetCursorPoint() const { return m_ptCursor; }

private:
    void AddCross();
    void AddAlongAndAcross(const CZqCurve &curve);
    void DeleteAidLine(int id);

    CZqPoint m_ptCursor;
};
