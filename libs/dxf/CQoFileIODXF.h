// Piece exchange with DXF files: every BLOCK of a file is one piece group, and every group is
// saved as a BLOCK "M<index>" with one INSERT of it. Inside a block the kinds of element are
// told apart by their layer number (the marker IDs), chosen from the DXF mode when the object
// is made.
#pragma once

#include "CQoFileIO.h"
#include "DxfPointIndex.h"

#include <QList>

class CQoDXFBlock;
class CQoDXFText;
class CQoDXFVertex;
class CZqCurve;
class CZqPoint;

// A DXF point: x, then y.
struct DXFPOINT
{
    double x = 0.0;
    double y = 0.0;
};

class CQoFileIODXF : public CQoFileIO
{
public:
    // Bits of the DXF mode.
    static constexpr int kModeSecondTable = 0x02;
    static constexpr int kModeReadTexts = 0x20;
    static constexpr int kModeReadLines = 0x40;
    // Bit of the save mode that writes the notch curves.
    static constexpr int kSaveNotchCurves = 0x1000;

    CQoFileIODXF();
    CQoFileIODXF(const CQoFileIODXF &other) = default;
    CQoFileIODXF &operator=(const CQoFileIODXF &other) = default;
    ~CQoFileIODXF() override = default;

    // The process-wide DXF mode (0xE9 at load). SetDXFMode returns the previous mode.
    static int GetDXFMode() { return s_nDXFMode; }
    static int SetDXFMode(int mode);

    int GetOutlineID() const { return m_nOutlineID; }
    int GetTurnPtID() const { return m_nTurnPtID; }
    int GetCurvePtID() const { return m_nCurvePtID; }
    int GetDaoKouID() const { return m_nDaoKouID; }
    int GetBuWenID() const { return m_nBuWenID; }
    int GetSewLineID() const { return m_nSewLineID; }
    int GetDaKongID() const { return m_nDaKongID; }
    int GetInnerLineID() const { return m_nInnerLineID; }
    int GetTextID() const { return m_nTextID; }

protected:
    // Takes the nine layer numbers from the first table, or the second under mode bit 0x02.
    void MakeMarkerID();

    int DoReadFileDatas(const QString &path) override;
    int DoSaveFileDatas(const QString &path, int mode) override;

    // Reading (one block to one group).
    CQoFileIOGroup *CreateFileIOGroup(const CQoDXFBlock *block);
    double GetFBWidth(const CQoDXFBlock *block) const;
    int IsNodePt(const DxfPointIndex &points, const CQoDXFVertex &vertex) const;
    int IsDaoKouPt(const DxfPointIndex &points, const CQoDXFVertex &vertex) const;
    int IsNodeText(const DxfPointIndex &points, const CQoDXFText &text) const;
    int AddPtToCurve(CZqCurve *curve, DXFPOINT point);

    // Writing (one group to one block).
    CQoDXFBlock *CreateBlock(CQoFileIOGroup *group, int mode);
    void SortCurves(QList<CZqCurve *> &outline, QList<CZqCurve *> &notches, CQoFileIOGroup *group);
    void AddSortCurves(QList<CZqCurve *> &outline, const QString &indices, CQoFileIOGroup *group);
    void GetAllDaoKou(QList<CZqCurve *> &notches, CQoFileIOGroup *group);
    void GetDKOnCurve(const QList<CZqCurve *> &notches, QList<CZqCurve *> &out, CZqCurve *curve,
                      int reversed);
    void BubbleSortDaoKou(QList<CZqCurve> &notches);
    void UnitCurDK(const QList<CZqCurve> &notches, const CZqCurve &curve, QList<CZqPoint> &out);
    void MakeReverseCurve(CZqCurve *curve);

private:
    static int s_nDXFMode;

    int m_nOutlineID = 0;
    int m_nTurnPtID = 0;
    int m_nCurvePtID = 0;
    int m_nDaoKouID = 0;
    int m_nBuWenID = 0;
    int m_nSewLineID = 0;
    int m_nDaKongID = 0;
    int m_nInnerLineID = 0;
    int m_nTextID = 0;
};
