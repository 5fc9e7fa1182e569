// The array along a line: the selected elements become a figure anchored at a right click
// (the decoration dialog names it and sets count, spacing and scale in the input bar); clicks
// draw a path and the next right click places copies of the figure along it, turned to the
// path, as one part or as separate elements, one undo step. Two right clicks start over.
#pragma once

#include "CZqSelectTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"

#include "kernel/CZqPartDatas.h"

#include <QList>
#include <QString>

class CZqLineZhenLieTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11200;
    // The texts of the prompt while selecting and of an unnamed part.
    static constexpr int kSelectPrompt = 61501;
    static constexpr int kNewDecorationText = 61545;

    CZqLineZhenLieTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    // The copies' places along the path: (point, direction in degrees), at most the count
    // limit; the path's first point, unturned, when the division gives none.
    struct Placement
    {
        double scale = 0.0;
        int count = 0;
        double spacing = 0.0;
    };
    static QList<PT_ON_CURVE_INFO> DivisionEntries(const CZqCurve &path, const Placement &placement);
    // Places the copies with the combined flag; one undo step.
    void Place(int combined);

    const CZqPartDatas &Figure() const { return m_Figure; }
    const CZqCurve &Path() const { return m_Path; }
    int IsFigureTaken() const { return m_bFigureTaken; }
    int IsCombined() const { return m_bCombined; }
    double AccumulatedScale() const { return m_dScale; }
    QString ScaleText() const { return QString::asprintf("scale: %.4f", m_dScale); }
    const QString &DecorationName() const { return m_strName; }

private:
    Placement ReadPlacement();
    void CollectFigure(const CZqPoint &anchor);
    void AskDecoration();
    CZqPartDatas PlacedCopy(const PT_ON_CURVE_INFO &entry, const Placement &placement, int combined) const;

    CZqSelectTool m_Select;
    CZqPartDatas m_Figure;
    CZqCurve m_Path;
    int m_bFigureTaken = 0;
    int m_bCombined = 1;
    double m_dScale = 1.0;
    QString m_strName;
    QString m_strCount;
    QString m_strSpacing;
    QString m_strScale;
    int m_nRightClicks = 0;
};
