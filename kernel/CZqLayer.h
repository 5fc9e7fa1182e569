// A drawing: typed arrays of elements at stable addresses, cut-piece groups and their link
// records, reference lists (pick and drag selections among them), fills and pictures, ids per
// layer, lookup by reference, near-point and rectangle search, drawing, picture export, and
// (through CStorageFormat) files and undo snapshots.
#pragma once

#include "CQoGroup.h"
#include "CStorageFormat.h"
#include "CZipSewInfo.h"
#include "CZqArcCircle.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqEllipse.h"
#include "CZqPartDatas.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "FillBlock.h"
#include "FillColorRegion.h"
#include "MaterialTip.h"
#include "StruCaiPian.h"
#include "StruMatInfo.h"
#include "ZqArray.h"
#include "ZqArrowRecord.h"
#include "ZqChildLabel.h"
#include "ZqIdTable.h"
#include "ZqLabel.h"
#include "ZqLabelRecord.h"
#include "ZqLinkRecords.h"
#include "ZqList.h"
#include "ZqNearSearch.h"
#include "ZqRepeatFrames.h"
#include "ZqTracked.h"

#include <QRectF>
#include <QSize>

#include <functional>
#include <future>
#include <optional>
#include <vector>

class QPainter;

class CZqLayer : public CStorageFormat, private ZqChangeSink
{
public:
    CZqLayer();
    CZqLayer(const CZqLayer &) = delete;
    CZqLayer &operator=(const CZqLayer &) = delete;
    ~CZqLayer() override;

    // Counters of the layer; every one survives a save and a snapshot.
    struct Counters
    {
        int sameCpMark = 0;
        int notch = 0;
        int seamLink = 0;
        int chamfer = 0;
        int maiWei = 0;
        int topstitchSerial = 0;
        int leaderGroup = 0;
        int tempCurves = 0;
    };

    ZqArray<CQoGroup> &GetGroupApt() { return m_groups; }
    ZqArray<CZqPartDatas> &GetPartApt() { return m_parts; }
    ZqArray<CZqCurve> &GetCurveApt() { return m_curves; }
    ZqArray<CZqRect> &GetRectApt() { return m_rects; }
    ZqArray<CZqCircle> &GetCircleApt() { return m_circles; }
    ZqArray<CZqArcCircle> &GetArcCircleApt() { return m_arcs; }
    ZqArray<CZqEllipse> &GetEllipseApt() { return m_ellipses; }
    ZqArray<CZqText> &GetTextApt() { return m_texts; }
    // Property records of the layer's cut pieces.
    ZqList<StruCaiPian> &GetStruCpApt() { return m_struCp; }

    // Reference lists.
    ZqList<QOELEMENTINFO> &GetCPianDelJbApt() { return m_cpDelJb; }
    ZqList<QOELEMENTINFO> &GetAdjustJBInfoApt() { return m_adjustJb; }
    ZqList<QOELEMENTINFO> &GetAloneEditJbApt() { return m_aloneEditJb; }
    ZqList<QOELEMENTINFO> &GetAidLInfoApt() { return m_aidLines; }
    ZqList<QOELEMENTINFO> &GetFBInfoApt() { return m_fbInfo; }
    ZqList<QOELEMENTINFO> &GetBWLInfoApt() { return m_bwlInfo; }
    ZqList<QOELEMENTINFO> &GetBuWenLInfoApt() { return m_buWenLInfo; }
    // The seam-base list: the fixed and the moving curve of the current seam-walk placement.
    ZqList<QOELEMENTINFO> &GetZsBsApt() { return m_zsBs; }
    // The seam-walk marker: at most one point, the marker at the walked length. Kept with the
    // layer's own values, like the seam-walk record (a copy each way).
    ZqList<CZqPoint> &GetZsMarkPtApt() { return m_zsMarkPts; }
    CZipSewInfo GetZipSewInfo() const { return m_zipSewInfo; }
    void SetZipSewInfo(const CZipSewInfo &info) { m_zipSewInfo = info; }
    // The drag selection (OnDragSelect).
    ZqList<QOELEMENTINFO> &GetDragInfoApt() { return m_dragInfo; }
    // The pick list: the current selection (OnLSelect, AddInfo).
    ZqList<QOELEMENTINFO> &GetLInfoApt() { return m_pickInfo; }
    // The right-button pick list (OnRSelect).
    ZqList<QOELEMENTINFO> &GetRInfoApt() { return m_rightInfo; }
    ZqList<QOELEMENTINFO> &GetOpLPtyGroupApt() { return m_opLPtyGroup; }
    // The notch list: references of the drawing's notch curves; a tool that makes a notch
    // appends it. Kept in the file with the layer's own values.
    ZqList<QOELEMENTINFO> &GetDaoKouApt() { return m_daoKou; }
    // The topstitch list: references (id, 1, -1) of the drawing's topstitch lines in the order
    // they were made; kept in the file with the layer's own values (older files read it empty).
    ZqList<QOELEMENTINFO> &GetTopstitchApt() { return m_topstitch; }
    // out (emptied first) receives, for each notch number in order, the notches of the notch
    // list that still exist and carry that number (each notch once); a mark of 0 or more takes
    // only the notches of that same-cut-piece mark.
    void GetCurveDaoKou(ZqList<QOELEMENTINFO> &out, const ZqList<int> &numbers, int mark);
    // The same for the notch numbers of a curve; nothing for a reference that is no curve.
    void GetCurveDaoKou(ZqList<QOELEMENTINFO> &out, const QOELEMENTINFO &curve, int mark);
    // Detaches a topstitch line from the line it was made from: its topstitch record goes
    // back to the default (no serial, no source); the line keeps its look and states.
    void DelJMLInfo(const QOELEMENTINFO &curve);

    // Link and material records.
    ZqList<StruParaFb> &GetStruParaFbApt() { return m_paraFb; }
    ZqList<StruMatInfo> &GetStMatInfo() { return m_matInfo; }
    // The material records whose mark (slot 0) is mark, in the layer's order.
    ZqList<StruMatInfo> GetMatInfoByMark(const QString &mark) const;
    // Removes the material records of a mark: all of them, those of one material name
    // (position 4), or those of one big type (position 2); the number removed.
    int DelMatInfoByMark(const QString &mark);
    int DelMatInfoByMatName(const QString &mark, const QString &materialName);
    int DelMatInfoFromMatType(const QString &mark, const QString &bigType);
    // The material tips in creation order, and whether they are shown (the main frame's
    // toggle); neither is stored in the file.
    ZqList<MaterialTip> &GetMaterialTips() { return m_materialTips; }
    int GetShowMatTips() const { return m_bShowMatTips; }
    void SetShowMatTips(int shown) { m_bShowMatTips = shown; }
    ZqList<StruFbJbWid> &GetStFJWApt() { return m_fjw; }
    ZqList<StruFbJbWid> &GetStFJWCopyApt() { return m_fjwCopy; }
    ZqList<StruFBJiao> &GetStruFBJiaoApt() { return m_fbJiao; }
    ZqList<StruFBJiao> &GetStFBJCopyApt() { return m_fbJiaoCopy; }
    // Four-way repeat frames (rectangles), the repeat records of the curves inside them (by
    // index: tools fill in the copies' ids after appending) and the records of their sides,
    // four per frame. Kept in drawing files from version 3 on and in every undo step.
    void AddDaoSiFangRc(const ZQRECT &rect) { m_siFangFrames.append(rect); }
    ZqList<ZQRECT> &GetDaoSiFangRcApt() { return m_siFangFrames; }
    void AddDaoSiFang(const struSiFang &record) { m_siFang.append(record); }
    ZqList<struSiFang> &GetDaoSiFangApt() { return m_siFang; }
    void AddDaoSFFrame(const struSiFang (&sides)[4]);
    ZqList<struSiFang> &GetDaoSFFrameApt() { return m_siFangSides; }
    // The label records, in the order they were added (kept in drawing files from version 4
    // on and in every undo step).
    void AddLable(const ZQLABEL &label) { m_labels.append(label); }
    ZqList<ZQLABEL> &GetLabelApt() { return m_labels; }
    // The child-label records (copied regions and the labels of their sources), in the order
    // they were added; kept in the layer's own values block (its version 4), so in files and
    // undo steps.
    void AddChildLabs(const struChildLab &record) { m_childLabs.append(record); }
    ZqList<struChildLab> &GetChildLabApt() { return m_childLabs; }
    // The corners of the box around the label's text and its curves (those still held); no
    // point for an index outside the labels or a label with nothing left.
    CZqPoint DaoGetLabeMinPt(int index);
    CZqPoint DaoGetLabelMaxPt(int index);
    // Removes the labels whose text element has gone, then gives the text elements of the
    // remaining process labels (size-label flag 0) their running number, from 1 in label
    // order. Not an edit: no undo step, the modified mark untouched.
    void TidyProcessLabels();
    // The index of the labels' n-th process label (from 0); -1 when there are fewer.
    int ProcessLabelIndex(int n);
    // The sign points: marked points kept apart from the elements (drawing files from version 5
    // on, every undo step).
    ZqList<CZqPoint> &GetSignPtApt() { return m_signPts; }
    // Appends a sign point (x and y of pt, z 0).
    void AddYxPt(const CZqPoint &pt);
    // The label table of the session (text element id, name, deleted mark); not stored.
    QList<ZqLabelRecord> &GetLabelTable() { return m_labelTable; }
    // Removes and destroys the curve at a position of the curve array (the ones after it move
    // down); false for a position outside it.
    bool RemoveCurveAt(int index);

    // Fill regions (index 0 drawn first) and placed pictures, in drawing order.
    ZqList<FillColorRegion> &GetFillRegionApt() { return m_regions; }
    ZqList<DaoElementRegion> &GetElementRegionApt() { return m_elementRegions; }
    // Appends the layer's own copy of a fill region; returns its index.
    int AddRegion(const FillColorRegion &region);
    // Puts the layer's own copy of a region at a position (clamped to the list); returns it.
    int InsertRegion(int index, const FillColorRegion &region);
    // Removes the region at a position (the later ones move down); false outside the list.
    bool DeleteReg(int index);
    int AddDaoElement(const DaoElementRegion &element);
    // Removes the placed picture at a position (the later ones move down); false outside the
    // list.
    bool DeleteElement(int index);
    // The library picture the element-room tool places at its next click (picture bytes, six
    // texts); the picture panes set it, which is no edit of the drawing.
    DaoElementRegion &GetPendingElement() { return m_pendingElement; }
    // The largest width and height a newly placed picture takes (aspect kept).
    QSize GetDefaultElementBox() const { return m_defaultElementBox; }
    void SetDefaultElementBox(const QSize &box) { m_defaultElementBox = box; }
    // Where the pending picture is shown while it is being placed; no point when none is.
    const CZqPoint &GetElementPreviewPoint() const { return m_elementPreviewPoint; }
    void SetElementPreviewPoint(const CZqPoint &point) { m_elementPreviewPoint = point; }
    void ClearElementPreviewPoint() { m_elementPreviewPoint = CZqPoint(); }
    // The rectangle whose width and height every newly placed picture records (texts 1 and 2).
    const QRectF &GetElementReferenceRect() const { return m_elementReferenceRect; }
    void SetElementReferenceRect(const QRectF &rect) { m_elementReferenceRect = rect; }
    // The pending picture at the preview point, fitted to the default box; nothing without a
    // preview point or a decodable picture. Tools call it from their overlay.
    void DrawPendingElement(QPainter *painter);
    // The fills whose outline runs wholly on four-sided frame curves, kept apart as well (drawing
    // files from version 6 on, every undo step).
    int AddSiFangRegion(const FillColorRegion &region);
    ZqList<FillColorRegion> &GetSiFangRegionApt() { return m_siFangRegions; }
    // The arrow heads, in the order they were made (drawing files from version 7 on, every
    // undo step).
    ZqList<ZqArrowRecord> &GetArrowApt() { return m_arrows; }
    // The fill regions handed over by the colour dialogs for the time of a scheme edit, each a
    // copy kept apart from the drawing's fills (drawing files from version 8 on, every undo step).
    int AddTempRegion(const FillColorRegion &region);
    ZqList<FillColorRegion> &GetTempRegionApt() { return m_tempRegions; }
    // The fill blocks (FillBlock.h) as RefreshBlock last found them; emptied when a drawing is
    // read, undone or redone.
    ZqList<FillBlock> &GetBlockApt() { return m_blocks; }
    void RefreshBlock() { m_blocks = MakeFillBlocks(m_curves); }
    // The region-state word: 0 after every change of the region list.
    int GetRegionState() const { return m_nRegionState; }
    void SetRegionState(int s) { m_nRegionState = s; }
    // Stacking of placed pictures (list 0) and fill regions (list 1): the entry at index goes
    // to the back (drawn first), to the front, or one place back or forward. Non-zero when it
    // moved; an index outside the list, another list, or a step past either end moves nothing.
    int MoveToBack(int index, int list);
    int MoveToFront(int index, int list);
    int MoveBackward(int index, int list);
    int MoveForward(int index, int list);

    Counters &GetCounters() { return m_counters; }

    // Each adds the layer's own copy as the last of its array with the next id of this layer
    // (a caller's id is overwritten) and returns that id.
    int AddCurve(const CZqCurve &curve);
    int AddRect(const CZqRect &rect);
    int AddCircle(const CZqCircle &circle);
    int AddArcCircle(const CZqArcCircle &arc);
    int AddEllipse(const CZqEllipse &ellipse);
    int AddText(const CZqText &text);
    int AddPart(const CZqPartDatas &part);
    // Inserts a copy with the next id at index i of the part array (later parts move up); an
    // index outside the array appends. Returns the new id.
    int InsertPartAt(int i, const CZqPartDatas &part);
    // A group copy bound to this layer.
    int AddGroup(const CQoGroup &group);

    // Index in the array of that kind; negative when the element is gone. Found through a
    // table of ids kept with every change of the arrays.
    int GetIndex(int id, int kind) const;
    int GetIndex(const QOELEMENTINFO &info) const { return GetIndex(info.id, info.kind); }
    // The element a reference names, or null (groups are not elements).
    CZqBase *GetElementByInfo(const QOELEMENTINFO &info);
    CQoGroup *GetGroupByID(int id);
    // The last id handed out; ids are never reused.
    int GetElementCounter() const { return m_nElementCounter; }
    CZqCurve *GetCurveByInfo(int id, int kind, int sub);
    // The group of a cut piece by its same-cut-piece mark, or null.
    CQoGroup *GetCpGrpByMarkVal(int mark);

    // Deleting: the element leaves its array and the selection lists; references held
    // elsewhere are left for their owners to prune. Non-zero when something was deleted.
    int DaoDelete(int id, int kind);
    int Delete(int id, int kind) { return DaoDelete(id, kind); }
    int DeleteObject(const QOELEMENTINFO &info) { return DaoDelete(info.id, info.kind); }
    // Deletes everything in the pick and drag lists; returns how many were deleted.
    int DaoOnDeleteObjects();
    int OnDeleteObjects() { return DaoOnDeleteObjects(); }
    // Empties the drawing (every array and list); counters keep running.
    void ArrayEmpty();

    // Selection. OnLSelect puts the element nearest to pt within r into the pick list (once)
    // and returns non-zero; OnRSelect does the same into the right list. OnDragSelect appends
    // every element wholly inside rect (mode 1) or meeting it (mode 2) to the drag list and
    // returns how many it appended. Each selected element gets selected state 1.
    int OnLSelect(const CZqPoint &pt, double r);
    int OnRSelect(const CZqPoint &pt, double r);
    // The element OnLSelect and OnRSelect would take at pt within r, selecting nothing;
    // (-1, -1, -1) when none.
    QOELEMENTINFO PeekSelect(const CZqPoint &pt, double r);
    int OnDragSelect(const ZQRECT &rect, int mode);
    // 0 empties the pick and drag lists and clears every selected state; 1 and 2 drop the
    // elements of that selected state from both lists.
    void OnClsState(int state);
    void ClsSelState() { OnClsState(0); }
    void ClsModState();
    void ClsMeasState();
    // Sets the selected state of the element; non-zero when it exists.
    int SetState(int id, int kind, int state);
    // Selects with a state: appends info to the pick list (once) and keeps pt as its pick point.
    int AddInfo(const QOELEMENTINFO &info, int state, const CZqPoint &pt);

    // Near-point search: moves pt to the nearest vertex within r, or else to the nearest point
    // on an element; with len > 0 on a curve, to the point len along the curve from the end
    // nearer to the hit (near then receives that end). TRUE when pt moved. The element is kept
    // for GetNearPtCurInfo. The text is not used.
    int OnIsNearPt(CZqPoint &pt, double r, CZqPoint &near, double len, const QString &text);
    QOELEMENTINFO GetNearPtCurInfo() const { return m_nearInfo; }
    void ClearNearPtCurInfo() { m_nearInfo = QOELEMENTINFO(); }
    // The near-element list: every element whose own hit test holds within r of pt, in drawing
    // order, each with its point nearest pt (on a curve's vertex polyline; pt itself for the
    // other kinds). Returns the count; the list stays until the next search. nearest and mode
    // are not used.
    int OnIsPartNearPt(const CZqPoint &pt, double r, int nearest, int mode);
    const QList<NearPartInfo> &GetNearPartInfos() const { return m_nearParts; }
    // Chamfers the corner of the two drag-selected curves at their ends that meet within 2.0
    // (CZqCurve::Chamfer by d); 1 when it did, else 0 and nothing changed.
    int OnChamfer(double d);
    // Counts every change of the drawing's elements (added, removed, edited) and of its fills
    // and pictures: while it stays, a picture of the layer drawn earlier is still right.
    quint64 GetChangeCount() const { return m_nChangeCount; }
    // Counts the changes of what the drawing holds: the change count without the changes of
    // element states (selection) and display switches, which no undo step needs to carry.
    quint64 GetEditCount() const { return m_nChangeCount - m_nShowChanges; }
    // For code that edits the fill regions or placed pictures in their lists directly.
    void MarkRegionsChanged() { ++m_nChangeCount; }
    // The search entries, up to date; for checks against a fresh build.
    QList<ZqNearSearch::Entry> GetSearchEntries();
    // The position of an element in the drawing order (parts, rectangles, circles, arcs,
    // ellipses, curves, texts; each in array order): smaller is drawn first.
    qint64 DrawOrder(const ZqNearSearch::Item &item) const;

    // Extent corners; no point when empty.
    CZqPoint GetMinPt();
    CZqPoint GetMaxPt();
    // The layer's point count (vertices of curves, one per other element).
    int GetPtSize();

    // Operation type of the last command (stored only).
    void SetOpType(int type) { m_nOpType = type; }
    int GetOpType() const { return m_nOpType; }

    // Display switches and document values.
    void SetShowBasePt(int v) { m_nShowBasePt = v; }
    int GetShowBasePt() const { return m_nShowBasePt; }
    void SetShowData(int v) { m_nShowData = v; }
    int GetShowData() const { return m_nShowData; }
    void SetEnglishPro(int v) { m_nEnglishPro = v; }
    int GetEnglishPro() const { return m_nEnglishPro; }
    void SetFileKey(const QString &key) { m_strFileKey = key; }
    const QString &GetFileKey() const { return m_strFileKey; }
    void SetRecordKey(const QString &key) { m_strRecordKey = key; }
    const QString &GetRecordKey() const { return m_strRecordKey; }
    void SetMarkLineColor(COLORREF c) { m_crMarkLine = c; }
    COLORREF GetMarkLineColor() const { return m_crMarkLine; }
    // 1: the drawing shows its outlines only, fills left out.
    void SetFrameDisplay(int v)
    {
        m_nFrameDisplay = v ? 1 : 0;
        ++m_nChangeCount;
        ++m_nShowChanges;
    }
    int GetFrameDisplay() const { return m_nFrameDisplay; }
    // Deletes the aid lines and empties their list.
    void DelAuxiliaryLine();
    // After a curve was edited in place: the four tile copies of each repeat record owned by
    // the curve (id) are made again from it, shifted by the frame's width or height (up,
    // right, down, left); returns how many copies were made again.
    int DaoAdjustSiFang(int id);
    // The seam allowances of the net edges on the adjust list (edges that were cut, so their
    // allowances no longer fit) go with their seam-width links; returns how many allowance
    // curves were deleted.
    int DeleteFBianBWL();
    // After a curve was edited in place: each fill whose outline lists it gets the curve's
    // outline record made again from it (mode 1; other modes do nothing); returns how many
    // records were replaced.
    int AdjustFillAreaAryCur(const QOELEMENTINFO &info, int mode);
    void SetUpdateSwitch(int v) { m_nUpdateSwitch = v; }
    int GetUpdateSwitch() const { return m_nUpdateSwitch; }
    void SetReadyFlag(int v) { m_nReadyFlag = v; }
    int GetReadyFlag() const { return m_nReadyFlag; }
    void SetAfterReadState(int v) { m_nAfterReadState = v; }
    int GetAfterReadState() const { return m_nAfterReadState; }

    // Regenerates the frame titles of the drawing's pieces; nothing yet: the pen tools that
    // place frame titles fill it in.
    void DaoGetSiFangTitle() {}

    // Extent of everything, smaller corner first; no point when empty.
    ZQRECT GetExternalRect();
    // The extent a picture of the drawing covers: everything's extent and the placed pictures,
    // a turned one by the circle about its bounds; no extent when both are empty.
    ZQRECT GetPictureExtent();
    // Draws colour fills, then every element array in order; an all-zero clip draws everything.
    // With a clip only what the search grid finds under it is drawn, and of a curve only the
    // runs of segments near the clip.
    void DaoDraw(QPainter *painter, double scale, const ZQRECT &clip);
    // DaoDraw's two parts at scale 1: the elements alone (what it draws over the fills and under
    // the fills' material marks), and the fills and marks about drawElements in their place.
    void DaoDrawElements(QPainter *painter, const ZQRECT &clip);
    void DaoDrawAroundElements(QPainter *painter, const std::function<void()> &drawElements);
    // DaoDraw at scale 1 for a picture the painter clips to boxes (layer units) within clip: of
    // the curves only the segments whose lines reach into one of the boxes are drawn, the other
    // elements meeting clip whole, so many small boxes along one curve take only what reaches
    // into them, and within each box the picture is that of a full draw.
    void DaoDrawNear(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> &boxes);
    // Starts the fresh build of the search index that the next pick or clipped draw would make,
    // on a worker thread, for a caller that then only reads the drawing for a while (storing its
    // undo step after many elements changed): the index and every change of an element wait for
    // the build first.
    void BuildSearchAhead();
    // DaoDraw with the fills of a colour scheme: the k-th plain-colour fill in use takes
    // colours[k] unless it is -1, and the j-th material fill (texture or effect) in use is
    // filled as regions[regionIndexes[j]] unless that index is -1 or outside regions.
    // Fills without an entry keep their own; the layer itself is not changed.
    void DaoPermuDraw(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes,
                      const QVector<int> &colours, QPainter *painter, double scale, const ZQRECT &clip);
    // Colour schemes (CZqLayerSchemes.cpp). A fill counts when its in-use word is set; plain
    // fills are those of kind 1, material fills those of kinds 2 and 3, in list order.
    static bool IsFillInUse(const FillColorRegion &fill) { return fill.stateWord != 0; }
    static bool IsMaterialFill(const FillColorRegion &fill);
    // The colours of the plain fills in use, repeats kept.
    QVector<int> GetPureColorArray() const;
    // A group number per plain fill in use: fills of one colour share the number of the first
    // of them.
    QVector<int> GetSameCrArray() const;
    // A group number per material fill in use: fills of one material key (record slot 1) share
    // the number of the first of them; a fill without a key is a group of its own.
    QVector<int> GetSameMatArray() const;
    // Copies of the material fills in use.
    ZqList<FillColorRegion> GetMatRegionArrar() const;
    // The k-th plain fill in use takes colours[k]; -1 and fills past the list keep theirs.
    void SetPureColorArray(const QVector<int> &colours);
    // The j-th material fill in use takes kind, colour, picture and material record of
    // regions[regionIndexes[j]]; -1, an index outside regions and fills past the list keep theirs.
    void SetMatArray(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes);
    // SaveThumbImageFile of the drawing as DaoPermuDraw draws it with the scheme.
    int SaveThumbImageFileWithProject(const ZqList<FillColorRegion> &regions,
                                      const QVector<int> &regionIndexes, const QVector<int> &colours,
                                      const QString &path, COLORREF bg, const QString &ext, int width,
                                      int height);
    // A picture of the drawing on background bg (0 is black); non-zero on success.
    int SaveImageFile(const QString &path, COLORREF bg, const QString &ext);
    // A width x height thumbnail, aspect kept; non-zero on success.
    int SaveThumbImageFile(const QString &path, COLORREF bg, const QString &ext, int width, int height);
    // The layer's values and everything stored after the elements (groups, records, lists,
    // fills), as an undo step holds them: alike before and after an edit that changed only
    // elements. CZqLayerUndo.cpp.
    QByteArray ValuesAndRestBytes();

protected:
    quint64 EditCount() const override { return GetEditCount(); }
    void SerializeDrawing(CArchive &ar, quint32 version) override;
    bool LoadDrawing(CArchive &ar, quint32 version) override;
    std::shared_ptr<const ZqUndoStep> MakeUndoStep(const ZqElementImage::Counter &counter,
                                                   const ZqUndoStep *current) override;
    bool RestoreUndoStep(const ZqUndoStep &step, std::optional<ZqLineBoxes> *curveLines) override;

private:
    template <typename T> int AddCopy(ZqArray<T> &array, const T &element);
    // Every element of the drawing, in drawing order.
    QList<CZqBase *> AllElements();
    QList<ZqNearSearch::Item> AllItems();
    // Draws what meets clip; with curveBoxes, of the curves only the segments near those boxes.
    void DrawClipped(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> *curveBoxes = nullptr);
    // DrawClipped for a box holding the whole drawing: every element the search index holds,
    // whole and in drawing order, without the index.
    void DrawEveryIndexedElement(QPainter *painter);
    // GetExternalRect, kept until the next change.
    const ZQRECT &KeptExtent();
    // The placed pictures meeting the clip (all for an all-zero clip), each turned by its angle.
    void DrawPlacedElements(QPainter *painter, const ZQRECT &clip);
    void DrawWithFills(QPainter *painter, double scale, const ZQRECT &clip,
                       const ZqList<FillColorRegion> &fills);
    void DrawElements(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> *curveBoxes);
    // The scheme's colours and regions laid into fills, as DaoPermuDraw and the setters take them.
    static void ApplyScheme(ZqList<FillColorRegion> &fills, const ZqList<FillColorRegion> &regions,
                            const QVector<int> &regionIndexes, const QVector<int> &colours);
    // The search index with every pending change applied.
    const ZqNearSearch &Search();
    // Fresh build due: the index is stale or too many elements wait to be entered again.
    bool SearchWantsRebuild() const;
    // Waits for the build BuildSearchAhead started, if any.
    void TakeSearchAhead();
    ZqNearSearch::Order SearchOrder() const;
    int ElementCount() const;
    // Calls fn(array) with the array of kind (of self, const or not); returns fn's result, or
    // fallback for a kind without an array.
    template <typename Self, typename Fn> static int WithArray(Self &self, int kind, int fallback, Fn fn);

    // Changes reported by the elements and the arrays.
    void OnEntered(ZqTracked *item) override;
    void OnLeaving(ZqTracked *item) override;
    void OnTouched(ZqTracked *item, bool geometry) override;
    void OnStateTouched(ZqTracked *item) override;
    void OnIdChanging(ZqTracked *item, int oldId, int newId) override;
    static int IdOf(const ZqTracked *item);
    void AddPending(ZqTracked *item);
    void DropPending(ZqTracked *item);
    // Between these, every array may change wholesale: the search index is built afresh after.
    void BeginBulkChange() { ++m_nBulk; }
    void EndBulkChange() { --m_nBulk; }
    // Takes over every array and list of other (counters included); arrays stay in place.
    void TakeContents(CZqLayer &other);
    // Takes over the groups, records, lists and fills of other.
    void TakeTail(CZqLayer &other);
    // Takes over the layer's own values (counters, keys) of other.
    void TakeValues(const CZqLayer &other);
    // The framed block of the layer's own values; closeFrame false leaves it open for the
    // lists of a version 1 file. False when there is none.
    bool IoLayerValues(CArchive &ar, bool closeFrame);
    // Groups, records, reference lists and fills, as they follow the element arrays.
    // version: the file's; repeat frames follow from version 3.
    void IoTail(CArchive &ar, quint32 version);
    // The element arrays as the undo step stores them, in file order.
    template <typename Fn> void ForEachStoredArray(Fn fn);
    QList<ZqList<QOELEMENTINFO> *> ReferenceLists();
    void DropFromSelections(const QOELEMENTINFO &info);
    // Appends a copy of region without its rendered picture; its index.
    int AddRegionCopy(ZqList<FillColorRegion> &list, const FillColorRegion &region);
    int SelectInto(ZqList<QOELEMENTINFO> &list, const CZqPoint &pt, double r);
    // Moves the entry of a stacking list (0 pictures, 1 fill regions) from one place to another.
    int MoveStacked(int list, int from, int to);

    ZqArray<CQoGroup> m_groups;
    ZqArray<CZqPartDatas> m_parts;
    ZqArray<CZqCurve> m_curves;
    ZqArray<CZqRect> m_rects;
    ZqArray<CZqCircle> m_circles;
    ZqArray<CZqArcCircle> m_arcs;
    ZqArray<CZqEllipse> m_ellipses;
    ZqArray<CZqText> m_texts;
    ZqList<StruCaiPian> m_struCp;
    ZqList<QOELEMENTINFO> m_cpDelJb, m_adjustJb, m_aloneEditJb, m_aidLines, m_fbInfo, m_bwlInfo, m_buWenLInfo,
        m_zsBs, m_dragInfo, m_pickInfo, m_rightInfo, m_opLPtyGroup, m_daoKou, m_topstitch;
    ZqList<StruParaFb> m_paraFb;
    ZqList<StruMatInfo> m_matInfo;
    ZqList<MaterialTip> m_materialTips;
    int m_bShowMatTips = 0;
    ZqList<StruFbJbWid> m_fjw, m_fjwCopy;
    ZqList<StruFBJiao> m_fbJiao, m_fbJiaoCopy;
    ZqList<FillColorRegion> m_regions;
    ZqList<DaoElementRegion> m_elementRegions;
    DaoElementRegion m_pendingElement;
    QSize m_defaultElementBox{200, 200};
    CZqPoint m_elementPreviewPoint;
    QRectF m_elementReferenceRect;
    ZqList<FillColorRegion> m_siFangRegions;
    ZqList<FillColorRegion> m_tempRegions;
    ZqList<ZqArrowRecord> m_arrows;
    ZqList<FillBlock> m_blocks;
    ZqList<ZQRECT> m_siFangFrames;
    ZqList<struSiFang> m_siFang, m_siFangSides;
    ZqList<ZQLABEL> m_labels;
    ZqList<struChildLab> m_childLabs;
    ZqList<CZqPoint> m_signPts;
    ZqList<CZqPoint> m_zsMarkPts;
    CZipSewInfo m_zipSewInfo;
    QList<ZqLabelRecord> m_labelTable;
    int m_nRegionState = 0;
    int m_nElementCounter = 0;
    Counters m_counters;

    QOELEMENTINFO m_nearInfo;
    QList<NearPartInfo> m_nearParts;
    ZqNearSearch m_search;
    // The build BuildSearchAhead started; it ends before the index goes.
    std::future<void> m_searchAhead;
    ZqIdTable m_ids;
    // Elements whose search entries are out of date.
    std::vector<ZqTracked *> m_pending;
    bool m_bSearchStale = true;
    int m_nBulk = 0;
    quint64 m_nChangeCount = 0;
    // GetExternalRect at a change count.
    std::optional<std::pair<quint64, ZQRECT>> m_keptExtent;
    // The changes among them that only change how the drawing shows.
    quint64 m_nShowChanges = 0;

    int m_nOpType = -1;
    int m_nShowBasePt = 0;
    int m_nShowData = 0;
    int m_nEnglishPro = 0;
    QString m_strFileKey;
    QString m_strRecordKey;
    COLORREF m_crMarkLine = 0;
    int m_nUpdateSwitch = 0;
    int m_nFrameDisplay = 0;
    int m_nReadyFlag = 0;
    int m_nAfterReadState = 0;
};

template <typename Self, typename Fn> int CZqLayer::WithArray(Self &self, int kind, int fallback, Fn fn)
{
    switch (kind) {
    case ZQ_KIND_CURVE:
        return fn(self.m_curves);
    case ZQ_KIND_RECT:
        return fn(self.m_rects);
    case ZQ_KIND_ELLIPSE:
        return fn(self.m_ellipses);
    case ZQ_KIND_CIRCLE:
        return fn(self.m_circles);
    case ZQ_KIND_ARC:
        return fn(self.m_arcs);
    case ZQ_KIND_GROUP:
        return fn(self.m_groups);
    case ZQ_KIND_TEXT:
        return fn(self.m_texts);
    case ZQ_KIND_PART:
        return fn(self.m_parts);
    default:
        return fallback;
    }
}
