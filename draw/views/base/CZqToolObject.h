// The base of every tool object: the engine of one drawing tool, attached to a view and its
// layer; it reaches the program through its view's host. A tool owns the gesture while the
// host's operation mode is its number. The geometry, reference
// and cut-piece operations here are the ones many tools share; those without the layer are
// static, so a tool's preview and its commit call the same functions.
#pragma once

#include "OpMode.h"

#include "kernel/CZqCmdFuncSet.h"
#include "kernel/CZqCmdOpCp.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqArray.h"
#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"
#include "kernel/ZqTypes.h"
#include "platform/WindowMessages.h"

#include <QList>
#include <QString>

class CQoBaseView;
class CQoGroup;
class CQoViewHost;
class CSameCpInfo;
class CZqBase;
class CZqCircle;
class CZqLayer;
class CZqPartDatas;
class CZqText;
class QPainter;

using RefList = ZqList<QOELEMENTINFO>;

// Drops every entry whose id and kind equal those of an earlier one; TRUE when any went.
int RemoveDuplicateRefs(RefList &list);
// TRUE when the record list holds an entry with the same id and kind.
int ContainsRef(const QOELEMENTINFO &info, const ZqList<StruInfoNColor> &records);
int ContainsRef(const QOELEMENTINFO &info, const RefList &list);
// Distance from P to the line through A and B.
double PointToLineDistance(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
// Prepares an element stored again as a new one (no piece, no links, line-mode bits
// 0x4000 to 0x20000 cleared).
void ResetElementAttributes(CZqBase &element);

class CZqToolObject
{
public:
    CZqToolObject();
    virtual ~CZqToolObject();
    CZqToolObject(const CZqToolObject &) = delete;
    CZqToolObject &operator=(const CZqToolObject &) = delete;

    // Slots, in the order the views call them.
    virtual int Attach(CQoBaseView *view);
    virtual void Draw(QPainter *painter);
    virtual int GetOpMode() const { return -1; }
    // Cancel: when current, refresh, give the mode back and clear the selection.
    virtual int OnRButtonDown(unsigned flags, ZQPOINT point);
    virtual void OnLButtonDown(unsigned, ZQPOINT) {}
    virtual void OnKeyDown(unsigned, unsigned, unsigned) {}
    virtual void OnMouseMove(unsigned, ZQPOINT) {}
    virtual void OnLButtonDblClk(unsigned, ZQPOINT) {}
    virtual void OnLButtonUp(unsigned, ZQPOINT) {}
    virtual void OnRButtonUp(unsigned, ZQPOINT) {}
    virtual void OnKeyUp(unsigned, unsigned, unsigned) {}
    virtual void OnMouseWheel(unsigned, short, ZQPOINT) {}
    virtual int PreTranslateMessage(WindowMessage *) { return 1; }
    void Activate() { SetOpMode(GetOpMode()); }
    int Deactivate();

    // The program around the tool: its view's host (a tool reaches it once attached).
    CQoViewHost &Host() const;
    // The program's operation mode, in the host.
    OpModeState &OpMode() const;
    int GetCurOpMode() const { return OpMode().current; }
    void ResetOpMode() { OpMode().current = -1; }
    int IsNoOpMode() const { return OpMode().current == -1 ? 1 : 0; }
    int IsSelectOpMode() const { return OpMode().current == kSelectOpMode ? 1 : 0; }
    // Makes mode the current operation mode and returns the one before.
    int SetOpMode(int mode);
    int IsCurrent() const { return GetOpMode() == OpMode().current ? 1 : 0; }
    void Refresh();
    // The undo step of a finished edit, where the tool's description stores a snapshot
    // (CQoBaseView::CommitEdit).
    int CommitEdit();
    CQoBaseView *GetView() const { return m_pView; }
    CZqLayer *GetLayer() const { return m_pLayer; }
    int ShowPrompt(int textId);
    double GetInputValue(int index);
    QString GetInputText(int index);
    double PixelToLayerLength(double length) const;
    double LayerToPixelLength(double length) const;
    void DeviceToLayer(CZqPoint *pt) const;
    void LayerToDevice(CZqPoint *pt) const;

    // Distances, slopes, angles (radians).
    static double PointDistance(const CZqPoint &a, const CZqPoint &b);
    static int IsSamePoint(const CZqPoint &a, const CZqPoint &b);
    static double GetNormalSlope(double k);
    static int IsPointOnSegment(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
    // Two points at distance d from P along slope k, the positive direction first.
    static void GetPointsOnSlope(double d, double k, const CZqPoint &p, CZqPoint &first, CZqPoint &second);
    static double GetDirectionAngle(const CZqPoint &from, const CZqPoint &to);
    static double GetAngleBetween(const CZqPoint &p, const CZqPoint &q, const CZqPoint &r);

    // Mirror and rotation, in place.
    static void MirrorPoint(const CZqPoint &a, const CZqPoint &b, CZqPoint &pt);
    static void MirrorCurve(const CZqPoint &a, const CZqPoint &b, CZqCurve &curve);
    static void MirrorCurveAcross(const CZqCurve &axis, CZqCurve &curve);
    static void RotatePoint(const CZqPoint &centre, CZqPoint &pt, double angle);
    static void RotateCurve(const CZqPoint &centre, CZqCurve &curve, double angle);

    // Circles and arcs.
    static void IntersectCircles(const CZqPoint &c1, double r1, const CZqPoint &c2, double r2,
                                 CZqPoint &first, CZqPoint &second);
    static CZqCurve MakeArcCurve(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end,
                                 int mode);
    void AddArcCurve(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end, int mode);

    // Curves.
    static CZqCurve GetSubCurve(const CZqCurve &source, int i, const CZqPoint &pi, int j, const CZqPoint &pj);
    static void SetLineLength(CZqCurve &curve, double length, int moveEnd);
    static void TrimCurveAtCross(CZqCurve &curve, const PT_ON_CURVE_INFO &cross, int fromStart);
    // The list's own record whose point lies nearest pt (the earlier one on a tie); for an empty
    // list a record with no point and segment -1.
    static PT_ON_CURVE_INFO FindNearestCandidate(const QList<PT_ON_CURVE_INFO> &list, const CZqPoint &pt);
    QOELEMENTINFO AddCurveToLayer(const CZqCurve &curve, int type);
    // A length label: the text in magenta on a transparent background at the point (whole
    // layer units), when the point exists.
    static void DrawLabelAt(QPainter *painter, const CZqPoint &at, const QString &text);
    // Writes the curve's seam link: link number, net-edge reference, its own reference and the
    // widths; a net edge that is a curve of the layer gets the same link number.
    void SetCurveLinks(CZqCurve &curve, int linkNumber, const QOELEMENTINFO &jb, const QOELEMENTINFO &ownFb,
                       const StruFBWidth &width);

    // Element lookup by reference; null when the kind does not match or the element is gone.
    CZqCurve *GetCurve(int id, int kind, int sub) const;
    CZqCircle *GetCircle(int id, int kind, int sub) const;
    CQoGroup *GetGroup(int id, int kind, int sub) const;
    CZqText *GetText(int id, int kind, int sub) const;
    CZqCurve *GetLastCurve() const;
    CZqText *GetLastText() const;
    CZqCircle *GetLastCircle() const;
    CZqPartDatas *GetLastPart() const;
    CQoGroup *GetLastGroup() const;
    QOELEMENTINFO GetLastCurveInfo() const;

    // Completes a typed length for unit mode 0/1 (decimals) or 8/16/32/64 (inch fractions);
    // empty when no rule fits.
    static QString NormalizeLengthText(const QString &text, int mode);

    // Reference lists and cut pieces.
    static void AppendRecordRefs(RefList &list, const ZqList<StruInfoNColor> &records);
    void SetInfoState(const RefList &list, int state);
    int CollectCutPieceRefs(RefList &list, CSameCpInfo &piece);
    void AddGroupCutPieceInfo(RefList &list, const QOELEMENTINFO &group);
    int ExpandGroupSelection(RefList &list, const RefList &selection);
    void SelectGroupCutPiece(const QOELEMENTINFO &group);
    void SelectDraggedGroups();
    void CollectDragSelection(RefList &result, const RefList &exclusion);
    // A right click's take-over of the selection: the drag selection less m_WorkRefs becomes
    // m_WorkRefs2; true when there is anything to act on.
    bool TakeOverDragSelection();
    void GetGroupElements(RefList &list, const QOELEMENTINFO &group);
    void SplitSelectionByGroup(RefList &output, RefList &selection);
    void AddGroupOutlineRefs(RefList &list, const QOELEMENTINFO &group);
    // Recomputes the group's outline frame (its outline elements) and seam frame (their seam
    // allowances) and writes its cut-piece record into the layer's array; a piece without a
    // record there is left as it is.
    void UpdateGroupFrame(const QOELEMENTINFO &group);

    // Closed areas. The lookups work on copies of a piece's outline: sorting into closing order
    // turns curves round, and the drawing's curves stay as they were.
    QList<CZqCurve> SortedOutlineCopies(CQoGroup *group);
    static QList<CZqCurve *> PointersTo(QList<CZqCurve> &curves);
    int IsOutsideClosedArea(const QList<CZqCurve *> &curves, const CZqPoint &pt);
    int IsPointInGroup(const CZqPoint &pt, CQoGroup *group, int reset);
    CQoGroup *FindGroupAtPoint(const CZqPoint &pt);
    CQoGroup *FindGroupOfElement(CZqBase *element);
    void GetGroupOutlinePoints(ZqList<CZqPoint> &points, CQoGroup *group);
    CZqPoint ClampPointToGroup(CQoGroup *group, const CZqPoint &pt, const CZqPoint &fallback);

    // Adjust and edit-alone lists.
    void AddAdjustLine(CZqBase *element, const QOELEMENTINFO &info);
    void CollectSpecialModeLines(const RefList &selection);

protected:
    // Runs once, when the tool is attached to its first view: where a tool takes what it
    // starts with from its host (settings, the input bar).
    virtual void OnFirstView() {}

    int m_nColor;
    QOELEMENTINFO m_LastAdded;
    CZqCmdOpCp m_CmdOpCp;
    CZqCmdFuncSet m_CmdFuncSet;
    int m_bOption = 1;
    CQoBaseView *m_pView = nullptr;
    CZqLayer *m_pLayer = nullptr;
    RefList *m_pDragInfo = nullptr;
    RefList *m_pLInfo = nullptr;
    RefList *m_pAdjustJBInfo = nullptr;
    RefList *m_pAloneEditJb = nullptr;
    ZqArray<CQoGroup> *m_pGroups = nullptr;
    RefList m_WorkRefs;
    RefList m_WorkRefs2;
    ZqList<CZqCurve> m_WorkCurves;
    ZqList<CZqPoint> m_WorkPoints;
};
