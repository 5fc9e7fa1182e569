// The figure pen: repeats a figure along a path. The figure is captured from a drag selection
// (capture mode, 1) or handed in by the part library (library mode, 2); keys turn, scale, move
// and mirror it; left clicks draw the path and a right click lays copies of the figure along
// it (CZqTuXingPenPlacement.cpp).
#pragma once

#include "CZqSelectTool.h"
#include "CZqToolObject.h"

#include "kernel/CZqPartDatas.h"

#include <QList>
#include <QString>

class CZqTuXingPenTool : public CZqToolObject
{
public:
    CZqTuXingPenTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return 11200; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    // Library mode's entry: the part becomes the figure, based at its middle.
    void SetPenPart(const CZqPartDatas &part);

    // Placement.
    void DrawCopyPreview(QPainter *painter);
    int PlaceAlongPath(int fitWidth);
    int DissolveCopy(CZqPartDatas &copy);
    void JoinToBaseCurve();
    void ChooseFarEnd();
    void JoinNeighbours();
    void JoinCurveTo(CZqCurve &curve, const CZqCurve &target, int atStart);

    int m_bFitWidth = 1;
    double m_dScale = 1.0;
    CZqCurve m_Path;
    CZqSelectTool m_Select;
    CZqPartDatas m_Figure;
    int m_bFigureReady = 0;
    int m_bRotateAlong = 1;
    QString m_strKind, m_strCount, m_strUnit, m_strAngle;
    int m_nRightClicks = 0;
    double m_dSpacing = 0.0;
    int m_nCount = 0;
    int m_nPenMode = 1;
    int m_nJoin = 1;
    int m_nBaseCurve = -1;
    int m_nJoinCurve = 0;
    int m_nJoinEnd = 0;
    QList<int> m_NewCurveIds;
    int m_nFarEnd = 0;

private:
    void CaptureFigure(const CZqPoint &base);
    bool HasBaseCurvePick();
    bool CheckJoinFigure();
    void DropFigure();
    void FillInputTexts();
    // The divider records along the path: by spacing when it is above 0, else by count; the
    // path's first point, unturned, when none come back.
    QList<PT_ON_CURVE_INFO> DividerRecords(int count) const;
    double TypedSize();
};
