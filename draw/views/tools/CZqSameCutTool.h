// Copies elements and whole cut pieces inside a layer and keeps the same-cut-piece bookkeeping
// of the copies: a fresh mark per piece, copies of the net outlines, notches, MaiWei curves,
// seam-width and chamfer links, grain lines, the piece's lists and the fills on copied
// outlines. A helper held by the move, mirror and butt-joint tools; never the current tool.
// Reads from the layer bound by BindSourceLayer, writes into the attached one (the hosts pass
// the same layer). Takes no undo snapshot and does not redraw: the host does both.
#pragma once

#include "CZqToolObject.h"

#include "kernel/ZqLinkRecords.h"

#include <map>

class CZqSameCutPieceTool : public CZqToolObject
{
public:
    // An FB curve of the source piece and its copy.
    struct FbPair
    {
        QOELEMENTINFO oldFb = GetInfoBy3Val(-1, -1, -1);
        QOELEMENTINFO newFb = GetInfoBy3Val(-1, -1, -1);
    };

    CZqSameCutPieceTool();
    ~CZqSameCutPieceTool() override;

    int Attach(CQoBaseView *view) override;

    // 0 for a null layer; else binds it as the source and gives 1.
    int BindSourceLayer(CZqLayer *layer);
    // Copies every group of groups (kind 8; each takes the next mark of the layer) and every
    // element of elements (pruned of references that are gone).
    void CopyGroups(RefList &newGroups, RefList &newElements, const RefList &groups, RefList &elements,
                    CZqLayer *layer);
    // Loose elements: curves, texts, circles and parts; elements of a piece take the mark.
    void CopyElements(RefList &out, RefList &elements, CZqLayer *layer, int bind, int mark);
    // One cut piece with the given mark; the new group, or null.
    CQoGroup *CopyCutPieceGroup(const QOELEMENTINFO &group, int mark);

    // Links of a piece's curves.
    void CopyNotches(RefList &out, RefList &notches, const QOELEMENTINFO &owner, int mark);
    void CopyCurveNotches(RefList &out, const QOELEMENTINFO &owner, int mark);
    void CopyMaiWeiCurve(ZqList<StruJbMw> &records, RefList &notches, const QOELEMENTINFO &oldJb,
                         const QOELEMENTINFO &newJb, int mark);
    QOELEMENTINFO LinkSeamWidth(ZqList<StruFbJbWid> &records, const QOELEMENTINFO &newFb,
                                const QOELEMENTINFO &newJb, const QOELEMENTINFO &oldJb);
    void LinkChamferCurves(QList<FbPair> &pairs, RefList &chamfers);
    FbPair FindChamferPair(QList<FbPair> &pairs, int chamferMark);
    void AddNotchInfos(CSameCpInfo &info, CSameCpInfo &symInfo, const RefList &notches);
    void AddMaiWeiRecords(CSameCpInfo &info, CSameCpInfo &symInfo, const ZqList<StruJbMw> &records);
    void RegisterGrainLinesAndWidths(const RefList &newMembers, const ZqList<StruFbJbWid> &records);

private:
    void CopyFillRegions(const RefList &elements, const std::map<int, int> &ids);
    void CreateGroupRecord(const RefList &newMembers, const QOELEMENTINFO &group, int mark);
    void CopyCutPieceInfo(const QOELEMENTINFO &group, CQoGroup *newGroup, int mark, const RefList &newJbs);
    void CopyInfoLists(CSameCpInfo &destination, CSameCpInfo &source, int mark);
    void CopyColouredLines(ZqList<StruInfoNColor> &destination, const ZqList<StruInfoNColor> &source,
                           int mark);
    void CopyColouredLines(RefList &destination, const RefList &source, int mark);
    QOELEMENTINFO CopyColouredLine(const QOELEMENTINFO &line, int mark);
    // Copies of the listed elements of one kind with the mark, each added to the attached
    // layer; entries gone from the source are pruned from source.
    template <typename T>
    void CopyList(RefList &destination, RefList &source, int mark, int kind, ZqArray<T> *array,
                  int (CZqLayer::*add)(const T &));
    CQoGroup *SourceGroup(const QOELEMENTINFO &group) const;
    CZqCurve *SourceCurve(const QOELEMENTINFO &curve) const;

    CZqLayer *m_pSrcLayer = nullptr;
    CZqCmdOpCp m_SrcCmdOpCp;
    CZqCmdFuncSet m_SrcCmdFuncSet;
    ZqArray<CZqCurve> *m_pSrcCurves = nullptr;
    ZqArray<CZqText> *m_pSrcTexts = nullptr;
    ZqArray<CZqCircle> *m_pSrcCircles = nullptr;
    ZqArray<CZqPartDatas> *m_pSrcParts = nullptr;
    ZqArray<CQoGroup> *m_pSrcGroups = nullptr;
    ZqList<StruParaFb> *m_pSrcParaFb = nullptr;
};
