// The local stretch tool: the lines boxed in the drawing are stretched along one axis inside the
// box, the stretch window. Each press of an arrow in the stretch dialog moves what lies in the
// window by the typed amount: curves that cross the window's edge stretch (local mode: the
// points inside move; whole mode: a curve with one end inside turns and stretches about its
// other end), their notches keep their share of the curve's length, and the boxed circles,
// texts and part elements move along. OK keeps the result as one undo step, Cancel puts every
// element back.
#pragma once

#include "StretchNotches.h"
#include "StretchRecord.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolLengthUnit.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"

#include <QList>

class CZqLSHGongjuTool : public CZqToolObject, public ToolLengthUnit
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11106;
    // Prompts while the tool waits for a box and while the stretch dialog is open.
    static constexpr int kWaitingPrompt = 61497;
    static constexpr int kDialogPrompt = 61499;
    // The input bar's choices of the tool's setup.
    enum Mode
    {
        Whole = 0,
        Local = 1
    };

    int GetOpMode() const override { return kOpMode; }
    void Draw(QPainter *painter) override;
    // Opens the stretch dialog for the boxed elements; OK keeps the stretch, Cancel undoes it.
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;
    void SetLengthUnit(int unit) override { m_nUnitMode = unit; }

    // One press: the recorded points, circles, texts and parts move by amount (layer units,
    // signed) along x when horizontal, else along y; the notch previews follow.
    void ApplyStretch(double amount);

    // What the dialog sets before a press.
    double m_dAmount = 0.0;
    bool m_bHorizontal = false;
    bool m_bVertical = false;
    bool m_bStretched = false;

    int UnitMode() const { return m_nUnitMode; }
    int StretchMode() const { return m_nMode; }
    bool IsLocked() const { return m_bLocked; }
    bool IsDialogOpen() const { return m_bDialogOpen; }
    const CZqPoint &Corner1() const { return m_ptCorner1; }
    const CZqPoint &Corner2() const { return m_ptCorner2; }
    const QList<StretchRecord> &Records() const { return m_records; }
    const QList<StretchNotches::CurveLength> &CurveLengths() const { return m_curveLengths; }
    QList<CZqCurve> NotchPreviews() const { return m_notches.Previews(); }
    const RefList &Circles() const { return m_circles; }
    const RefList &Texts() const { return m_texts; }
    const RefList &Parts() const { return m_parts; }

private:
    void CollectStretchRecords();
    void CollectLineEnds(const QOELEMENTINFO &info, const CZqCurve &curve);
    void CollectCurveWhole(const QOELEMENTINFO &info, const CZqCurve &curve);
    void CollectPointsInWindow(const QOELEMENTINFO &info, const CZqCurve &curve);
    void AddRecord(const QOELEMENTINFO &info, const CZqCurve &curve, int index, double factorX = 1.0,
                   double factorY = 1.0);
    void ExcludePicked();
    void RestoreWindow();
    void SnapshotCurves();
    // The live point of a record; null when its curve or its index is gone.
    CZqPoint *LivePoint(const StretchRecord &record) const;
    void MoveCurvePoints(double amount);
    void MoveCircles(double amount);
    void MoveTexts(double amount);
    void MoveParts(double amount);
    CZqPoint PressOffset(double amount) const;
    int RunDialog();
    void KeepStretch();
    void TakeBackStretch();
    bool AnyPointMoved() const;
    void SelectMovedPieces();
    void ClearWork();

    CZqPoint m_ptCorner1;
    CZqPoint m_ptCorner2;
    CZqPoint m_ptSavedCorner1;
    CZqPoint m_ptSavedCorner2;
    int m_nSelectionCount = 0;
    bool m_bLocked = false;
    bool m_bDialogOpen = false;
    int m_nMode = Whole;
    int m_nUnitMode = 0;
    QList<StretchRecord> m_records;
    QList<CZqCurve> m_curveSnapshots;
    QList<StretchNotches::CurveLength> m_curveLengths;
    StretchNotches m_notches;
    RefList m_circles;
    QList<CZqCircle> m_circleCopies;
    RefList m_texts;
    QList<CZqText> m_textCopies;
    RefList m_parts;
    QList<CZqPartDatas> m_partCopies;
    RefList m_elements;
};
