// The base of every element: identity, pen and line, dash pattern, states, transforms.
#pragma once

#include "CZqPoint.h"
#include "ZqRecords.h"
#include "ZqTracked.h"
#include "ZqTypes.h"

#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <vector>

class CArchive;
class QPainter;

// Line-mode bits (GetLineMode / SetLineMode).
enum ZqLineMode : int
{
    ZQ_LM_PLAIN = 1,
    ZQ_LM_AID = 2,
    ZQ_LM_PIECE_MARKED = 0x40,
    ZQ_LM_CUT = 512,
    ZQ_LM_FILL = 1024,
    ZQ_LM_GRAIN = 0x1000,
    ZQ_LM_OUTLINE = 0x2000,
    ZQ_LM_JB = 0x4000,
    ZQ_LM_NOTCH = 0x8000,
    ZQ_LM_INNER_LINE = 0x10000,
    ZQ_LM_INNER_CLOSED = 0x20000,
    ZQ_LM_TOPSTITCH = 0x40000,
    ZQ_LM_PIECE_TEXT = 0x80000,
    ZQ_LM_PIECE_NOTCH = 0x200000,
    ZQ_LM_PIECE_NOTCH_STITCH = 0x400000,
    ZQ_LM_MAIWEI = 0x1000000
};

class CZqBase : public ZqTracked
{
public:
    // Topstitch colour shared by all drawings.
    static COLORREF m_crDaoJMX;
    // Element-id counter of the active drawing; a layer keeps its own and swaps it in.
    static int m_nStaticID;

    CZqBase();
    CZqBase(int penStyle, double penWidth, COLORREF colour);
    CZqBase(const CZqBase &other) = default;
    CZqBase &operator=(const CZqBase &other) = default;
    virtual ~CZqBase();

    // "CZqCurve", "CZqRect", ...
    virtual QString ClassName() const = 0;
    virtual CZqBase *Clone() const = 0;
    // Writes or reads the whole element as one framed object; a failed read leaves the
    // archive bad.
    virtual void Serialize(CArchive *ar, const QString &version) = 0;
    virtual void Draw(QPainter *painter, double scale, const ZQRECT &clip) = 0;
    // Draw with antialiasing; the painter's hints are as they were afterwards.
    virtual void DrawGDIPlus(QPainter *painter, double scale, const ZQRECT &clip);
    // Maps the geometry through a similarity transform (move, turn, mirror, uniform scale).
    virtual void Transform(const QTransform &t) = 0;
    // The outline as a polygon in layer units; closed outlines repeat no point.
    virtual QPolygonF GetOutline() const = 0;
    virtual bool IsClosedOutline() const { return false; }

    // On the outline within tol (a negative tol takes the kernel default).
    virtual int IsPtOn(const CZqPoint &pt, double tol);
    // mode 1: wholly inside rc; mode 2: inside or crossing its border.
    virtual int IsRectOn(const ZQRECT &rc, int mode);
    virtual double GetPerimeter();
    virtual double GetArea();
    // Smaller corner first; no point in both corners when there is nothing.
    virtual ZQRECT GetExternalRect();
    virtual void SetColor(COLORREF c)
    {
        m_crColor = c;
        m_penValid = false;
        Touch(false);
    }
    virtual void SetPenWidth(double w)
    {
        m_dPenWidth = w;
        m_penValid = false;
        Touch(false);
    }
    virtual void SetPenStyle(int s)
    {
        m_nPenStyle = s;
        m_penValid = false;
        Touch(false);
    }

    // Turns about centre by angle degrees.
    void Rotate(const CZqPoint &centre, double angle);
    void ScaleCoordinate(const CZqPoint &centre, double factor);
    // Mirrors at the line through a and b; nothing when they coincide.
    void Symmetry(const CZqPoint &a, const CZqPoint &b);
    void TransferCoordinate(const CZqPoint &offset);
    void Transfer(const CZqPoint &offset) { TransferCoordinate(offset); }

    int GetID() const { return m_nID; }
    void SetID(int id)
    {
        NoteIdChange(m_nID, id);
        m_nID = id;
        Touch(false);
    }
    int GetGroupID() const { return m_nGroupID; }
    void SetGroupID(int id)
    {
        m_nGroupID = id;
        Touch(false);
    }
    int GetLayerID() const { return m_nLayerID; }
    void SetLayerID(int id)
    {
        m_nLayerID = id;
        Touch(false);
    }

    // The element's H flag (the free pen's key H flips it); held in memory only.
    int GetHFlag() const { return m_nHFlag; }
    void SetHFlag(int flag) { m_nHFlag = flag; }

    COLORREF GetColor() const { return m_crColor; }
    double GetPenWidth() const { return m_dPenWidth; }
    int GetPenStyle() const { return m_nPenStyle; }
    int GetLineSetInfo() const { return m_nLineSetInfo; }
    void SetLineSetInfo(int v)
    {
        m_nLineSetInfo = v;
        Touch(false);
    }
    const ST_PEN_INFO &GetCurrentPenInfo() const { return m_stPenInfo; }
    void SetCurrentPenInfo(const ST_PEN_INFO &info)
    {
        m_stPenInfo = info;
        Touch(false);
    }
    void SetLineProptyState(int penStyle, COLORREF colour, double width, int lineMode);

    int GetLineMode() const { return m_nLineMode; }
    // op 1 replaces the value; op 0 clears the given bits (1 when nothing is left).
    void SetLineMode(int mode, int op);
    int GetSameCpMark() const { return m_nSameCpMark; }
    void SetSameCpMark(int mark)
    {
        m_nSameCpMark = mark;
        Touch(false);
    }

    int GetDaoPatSize() const { return m_nDaoPatSize; }
    void SetDaoPatSize(int n)
    {
        m_nDaoPatSize = n;
        Touch(false);
    }
    float *GetDaopPats() { return m_daoPats.empty() ? nullptr : m_daoPats.data(); }
    // Nothing for count < 0; otherwise copies count values (the pattern size stays).
    void SetDaopPats(const float *values, int count);
    int GetDaoBreakA() const { return m_nBreakA; }
    void SetDaoBreakA(int v)
    {
        m_nBreakA = v;
        Touch(false);
    }
    int GetDaoBreakB() const { return m_nBreakB; }
    void SetDaoBreakB(int v)
    {
        m_nBreakB = v;
        Touch(false);
    }
    int GetDaoAlpha() const { return m_nAlpha; }
    void SetDaoAlpha(int alpha);

    const CZqPoint &GetSelPosPt() const { return m_selPosPt; }
    void SetSelPosPt(const CZqPoint &pt)
    {
        m_selPosPt = pt;
        TouchState();
    }
    // Gives an earlier pick point back as it was, its z too (which an assignment sets to 0).
    void RestoreSelPosPt(const CZqPoint &pt)
    {
        m_selPosPt = pt;
        m_selPosPt.z = pt.z;
        TouchState();
    }

    // Prepares a copy to be stored as a new element: mark -1, references -1, notch state off,
    // line-mode bits 0x4000-0x20000 cleared (1 when nothing is left).
    virtual void ResetAsNewElement();

    // State flags of an element.
    enum State
    {
        StAssi,
        StMeas,
        StMod,
        StCut,
        StAllCut,
        StMustOutPut,
        StNoOutPut,
        StNormal,
        StBroken,
        StNoPiece,
        StNoSymmetry,
        StDaKong,
        StDKSign,
        StDaoKou,
        StJMX,
        StMidCut,
        StSymCP,
        StSymmetry,
        StFengBian,
        StAdjustJb,
        StAloneEdit,
        StSel,
        StSet,
        StZipSew,
        StYuLiu,
        StMwJbMark,
        StateCount
    };
    int GetState(State s) const { return m_states[s]; }
    // A state set to the value it holds is no change: the drawing's pictures and undo image of
    // the element stay.
    void SetState(State s, int v)
    {
        if (m_states[s] == v)
            return;
        m_states[s] = v;
        TouchState();
    }

    int GetAssiState() const { return m_states[StAssi]; }
    void SetAssiState(int v) { SetState(StAssi, v); }
    int GetMeasState() const { return m_states[StMeas]; }
    void SetMeasState(int v) { SetState(StMeas, v); }
    int GetModState() const { return m_states[StMod]; }
    void SetModState(int v) { SetState(StMod, v); }
    int GetCutState() const { return m_states[StCut]; }
    void SetCutState(int v) { SetState(StCut, v); }
    int GetAllCutState() const { return m_states[StAllCut]; }
    void SetAllCutState(int v) { SetState(StAllCut, v); }
    int GetMustOutPutState() const { return m_states[StMustOutPut]; }
    void SetMustOutPutState(int v) { SetState(StMustOutPut, v); }
    int GetNoOutPutState() const { return m_states[StNoOutPut]; }
    void SetNoOutPutState(int v) { SetState(StNoOutPut, v); }
    int GetNormalState() const { return m_states[StNormal]; }
    void SetNormalState(int v) { SetState(StNormal, v); }
    int GetBrokenState() const { return m_states[StBroken]; }
    void SetBrokenState(int v) { SetState(StBroken, v); }
    int GetNoPieceState() const { return m_states[StNoPiece]; }
    void SetNoPieceState(int v) { SetState(StNoPiece, v); }
    int GetNoSymmetryState() const { return m_states[StNoSymmetry]; }
    void SetNoSymmetryState(int v) { SetState(StNoSymmetry, v); }
    int GetDaKongState() const { return m_states[StDaKong]; }
    void SetDaKongState(int v) { SetState(StDaKong, v); }
    int GetDKSignState() const { return m_states[StDKSign]; }
    void SetDKSignState(int v) { SetState(StDKSign, v); }
    int GetDaoKouState() const { return m_states[StDaoKou]; }
    void SetDaoKouState(int v) { SetState(StDaoKou, v); }
    int GetJMXState() const { return m_states[StJMX]; }
    void SetJMXState(int v) { SetState(StJMX, v); }
    int GetMidCutState() const { return m_states[StMidCut]; }
    void SetMidCutState(int v) { SetState(StMidCut, v); }
    int GetSymCPState() const { return m_states[StSymCP]; }
    void SetSymCPState(int v) { SetState(StSymCP, v); }
    int GetSymmetryState() const { return m_states[StSymmetry]; }
    void SetSymmetryState(int v) { SetState(StSymmetry, v); }
    int GetFengBianState() const { return m_states[StFengBian]; }
    void SetFengBianState(int v) { SetState(StFengBian, v); }
    int GetAdjustJbState() const { return m_states[StAdjustJb]; }
    void SetAdjustJbState(int v) { SetState(StAdjustJb, v); }
    int GetAloneEditState() const { return m_states[StAloneEdit]; }
    void SetAloneEditState(int v) { SetState(StAloneEdit, v); }
    int GetSelState() const { return m_states[StSel]; }
    void SetSelState(int v) { SetState(StSel, v); }
    int GetSetState() const { return m_states[StSet]; }
    void SetSetState(int v) { SetState(StSet, v); }
    int GetZipSewState() const { return m_states[StZipSew]; }
    void SetZipSewState(int v) { SetState(StZipSew, v); }
    int GetYuLiu() const { return m_states[StYuLiu]; }
    void SetYuLiu(int v) { SetState(StYuLiu, v); }
    int GetMwJbMark() const { return m_states[StMwJbMark]; }
    void SetMwJbMark(int v) { SetState(StMwJbMark, v); }

protected:
    // Opens the element's frame and does the base fields; false when nothing can be read.
    bool BeginSerialize(CArchive *ar, quint32 tag, quint16 version);
    void EndSerialize(CArchive *ar);
    // The pen of this element, made once per change of colour, width or style (MakePen).
    const QPen &ResolvePen() const;
    virtual QPen MakePen() const;
    // The next ResolvePen makes the pen again.
    void InvalidatePen() { m_penValid = false; }
    // Sets up scale and reports whether the element meets the clip at all.
    bool BeginDraw(QPainter *painter, double scale, const ZQRECT &clip);
    void EndDraw(QPainter *painter, double scale);

private:
    void SerializeBase(CArchive &ar);

    int m_nID = -1;
    int m_nGroupID = -1;
    int m_nLayerID = -1;
    COLORREF m_crColor = 0;
    int m_nPenStyle = 0;
    double m_dPenWidth = 1.0;
    int m_nLineSetInfo = 0;
    ST_PEN_INFO m_stPenInfo;
    int m_nLineMode = ZQ_LM_PLAIN;
    int m_nSameCpMark = -1;
    int m_nDaoPatSize = 0;
    std::vector<float> m_daoPats;
    int m_nBreakA = 0;
    int m_nBreakB = 0;
    int m_nAlpha = 0;
    int m_nHFlag = 0;
    CZqPoint m_selPosPt;
    int m_states[StateCount] = {};
    mutable QPen m_pen;
    mutable bool m_penValid = false;
};
