// The group operations of the style-effect pane: a picked drawing put into its group's place,
// groups added, replaced and deleted, and the combination saved. Stored drawings are loaded
// through the scratch drawing (the last plain drawing that holds nothing).
#include "CStyleMatchPaneDlg.h"

#include "CStyleNoQueryDlg.h"
#include "CombinationFit.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/FirstRowText.h"
#include "draw/shell/GlobalHelpers.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <algorithm>

namespace {

constexpr const char *NoScratchDrawing = "no template document is validate";
constexpr const char *FirstGroupStays = "效果搭配第一组不可以删除!";

// Adds up the sizes of the layer's lists; the sum is zero only when each list is empty.
bool HoldsNothing(CZqLayer &layer)
{
    return layer.GetPartApt().GetSize() + layer.GetCurveApt().GetSize() + layer.GetRectApt().GetSize() +
               layer.GetCircleApt().GetSize() + layer.GetArcCircleApt().GetSize() +
               layer.GetEllipseApt().GetSize() + layer.GetTextApt().GetSize() +
               layer.GetElementRegionApt().GetSize() ==
           0;
}

} // namespace

// Compares with the map's values, the drawing keys, and ignores the group numbers.
bool CStyleMatchPaneDlg::IsDrawingCombined(const QString &drawing, const QMap<int, QString> &groups)
{
    return std::find(groups.cbegin(), groups.cend(), drawing) != groups.cend();
}

// Searches from the end of the open drawings and judges only the last plain one. If that one has
// content the result is null, even when an earlier plain drawing is empty.
CSketchloomDoc *CStyleMatchPaneDlg::ScratchDocument() const
{
    for (auto it = m_app.m_openDocuments.crbegin(); it != m_app.m_openDocuments.crend(); ++it) {
        CSketchloomDoc *document = *it;
        if (document->m_nDocType != 0)
            continue;
        // A plain drawing with the user's drawing in it is never loaded over.
        return HoldsNothing(document->Layer()) ? document : nullptr;
    }
    return nullptr;
}

// A caller can tell the two failures apart by scratch: null means no drawing was available,
// non-null means the load failed and the drawing is already emptied. After success the caller must
// call EmptyScratch, or the next ScratchDocument finds the drawing occupied.
bool CStyleMatchPaneDlg::LoadIntoScratch(CSketchloomDoc *&scratch, const QString &drawing)
{
    scratch = ScratchDocument();
    if (!scratch) {
        AfxReportFormB(QString::fromUtf8(NoScratchDrawing));
        return false;
    }
    // Key and title are saved before the load overwrites them; EmptyScratch puts them back.
    m_strScratchKey = scratch->m_strMID;
    m_strScratchTitle = scratch->GetTitle();
    const QString fileName =
        FirstRowText(m_app.m_dataSet, QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"),
                     QStringLiteral("cFileName"), SqlParameters(QVariantList{drawing}));
    scratch->m_strMID = drawing;
    if (scratch->LoadFromDB(drawing, fileName, QString()) && scratch->UpdateTitle())
        return true;
    EmptyScratch(*scratch);
    return false;
}

void CStyleMatchPaneDlg::EmptyScratch(CSketchloomDoc &scratch)
{
    scratch.Layer().ArrayEmpty();
    // ScratchDocument looks for type 0, so a type taken over from the loaded drawing must not
    // remain.
    scratch.m_nDocType = 0;
    // The scratch drawing stays the plain drawing it was, bound to no stored record.
    scratch.m_strMID = m_strScratchKey;
    scratch.SetTitle(m_strScratchTitle);
    scratch.SetModifiedFlag(false);
}

// Turns the source drawing into one part and swaps it for the part at the group's index. Parts and
// groups share their order, so the new part goes in at the same index.
bool CStyleMatchPaneDlg::ReplacePart(int group, CSketchloomDoc &source)
{
    CSketchloomDoc *match = MatchDocument();
    if (!match || !m_app.m_pMainWnd)
        return false;
    ZqArray<CZqPartDatas> &parts = match->Layer().GetPartApt();
    if (group < 0 || group >= parts.GetSize())
        return false;
    // The box is read before RemoveAt, while the old part still exists.
    const ZQRECT box = parts[group].GetExternalRect();
    CZqPartDatas part = m_app.m_pMainWnd->PartOfDrawing(source.Layer());
    // The new drawing takes the place and the box of the one it replaces.
    FitPartIntoBox(part, box);
    parts.RemoveAt(group);
    match->Layer().InsertPartAt(group, part);
    match->Layer().DaoSaveTempFile();
    match->SetModifiedFlag(true);
    return true;
}

// strip() is called before any check on group, so the caller must pass a valid strip number. A
// group without a part in the drawing is reported and refused.
bool CStyleMatchPaneDlg::FitDrawingIntoGroup(int group, int index)
{
    CPicStrip &row = strip(group);
    if (index < 0 || index >= row.keys().size())
        return false;
    CSketchloomDoc *match = MatchDocument();
    if (!match)
        return false;
    const int parts = match->Layer().GetPartApt().GetSize();
    if (group >= parts) {
        AfxReportFormB(QStringLiteral("part size: %1nPartInd: %2").arg(parts).arg(group));
        return false;
    }
    return PutStoredDrawingInGroup(group, row.keys().at(index));
}

bool CStyleMatchPaneDlg::PutStoredDrawingInGroup(int group, const QString &drawing)
{
    CSketchloomDoc *scratch = nullptr;
    if (!LoadIntoScratch(scratch, drawing))
        return false;
    const bool replaced = ReplacePart(group, *scratch);
    // The scratch drawing is emptied whether or not the part was replaced, which frees it for the
    // next load.
    EmptyScratch(*scratch);
    return replaced;
}

// A style can have several drawings; ordering by MID makes the choice the same each time.
QString CStyleMatchPaneDlg::FirstDrawingOfStyle(const QString &style) const
{
    return FirstRowText(m_app.m_dataSet,
                        QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? ORDER BY MID"),
                        QStringLiteral("MID"), SqlParameters(QVariantList{style}));
}

// Skips styles without a drawing, repeated drawings and those already in the combination. If
// styles A and B are chosen and A's drawing is already combined, only B's is returned. Without an
// open combination the last test is left out.
QStringList CStyleMatchPaneDlg::CollectNewDrawings(const QStringList &styles) const
{
    CSketchloomDoc *match = MatchDocument();
    QStringList sorted = styles;
    std::sort(sorted.begin(), sorted.end());
    QStringList drawings;
    for (const QString &style : sorted) {
        const QString drawing = FirstDrawingOfStyle(style);
        if (!drawing.isEmpty() && !drawings.contains(drawing) &&
            !(match && IsDrawingCombined(drawing, match->m_mapMatch)))
            drawings.append(drawing);
    }
    return drawings;
}

bool CStyleMatchPaneDlg::ChooseNewDrawings(QStringList &drawings)
{
    CStyleNoQueryDlg query(m_app);
    if (query.DoModal() != CStyleNoQueryDlg::ResultChosen)
        return false;
    drawings = CollectNewDrawings(query.m_setChosenStyles);
    // Too many drawings bring a message but no refusal: with 3 groups and 2 new drawings 5 exceeds
    // 4, and OnAddGroups then stops after the first.
    if (drawings.size() + m_nGroupCount > Groups)
        AfxReportFormB(AfxStrToUniCodeStr(IDS_TOO_MANY_COMBINATIONS));
    return true;
}

void CStyleMatchPaneDlg::OnAddGroups()
{
    CSketchloomDoc *match = MatchDocument();
    QStringList drawings;
    if (!match || !ChooseNewDrawings(drawings))
        return;
    for (const QString &drawing : drawings) {
        if (m_nGroupCount >= Groups)
            break;
        CSketchloomDoc *scratch = nullptr;
        if (!LoadIntoScratch(scratch, drawing)) {
            // Without a scratch drawing the remaining drawings cannot load either, so the loop
            // ends; a drawing that fails to load is skipped by itself.
            if (!scratch)
                break;
            continue;
        }
        m_app.m_pMainWnd->AddDocumentAsPart(match, scratch, drawing);
        EmptyScratch(*scratch);
        match->m_matchKeys.append(drawing);
        match->Layer().DaoSaveTempFile();
        match->SetModifiedFlag(true);
        // The old count is the index of the next free strip: with 2 groups the drawing goes into
        // strip 2 and the count becomes 3.
        FillStrip(m_nGroupCount++, drawing);
    }
    ResetHistory();
}

void CStyleMatchPaneDlg::ReplaceGroup(int group)
{
    CSketchloomDoc *match = MatchDocument();
    QStringList drawings;
    // The query stands after the group checks, so it opens only for a group in use. Of the
    // drawings chosen, the first is taken.
    if (!match || group < 0 || group >= m_nGroupCount || !ChooseNewDrawings(drawings) || drawings.isEmpty())
        return;
    const QString drawing = drawings.first();
    // Keys, map and strip are updated only once the part in the drawing has been replaced.
    if (!PutStoredDrawingInGroup(group, drawing))
        return;
    if (group < match->m_matchKeys.size())
        match->m_matchKeys[group] = drawing;
    match->m_mapMatch.insert(group, drawing);
    FillStrip(group, drawing);
    ResetHistory();
}

void CStyleMatchPaneDlg::DeleteGroup(int group)
{
    if (group == 0) {
        AfxReportFormB(QString::fromUtf8(FirstGroupStays));
        return;
    }
    CSketchloomDoc *match = MatchDocument();
    if (!match || group < 0 || group >= m_nGroupCount)
        return;
    // Moves the later strips down by one. Deleting group 1 of 4 copies strip 2 to 1 and then 3 to
    // 2; this order reads each strip before it is overwritten. Strip 3 is left as a duplicate and
    // cleared after the loop.
    for (int g = group; g + 1 < m_nGroupCount; ++g) {
        strip(g).CopyFrom(strip(g + 1));
        strip(g).HighlightSelection();
        ShowLockLook(g);
    }
    strip(m_nGroupCount - 1).Clear();
    ShowLockLook(m_nGroupCount - 1);
    --m_nGroupCount;
    // The keys, the parts and the map lose the same index so that they still match the strips.
    // Each is checked against its own size, which may be smaller than the group count.
    if (group < match->m_matchKeys.size())
        match->m_matchKeys.removeAt(group);
    ZqArray<CZqPartDatas> &parts = match->Layer().GetPartApt();
    if (group < parts.GetSize())
        parts.RemoveAt(group);
    QStringList kept = match->m_mapMatch.values();
    if (group < kept.size())
        kept.removeAt(group);
    // The map is rebuilt so its keys run on without a gap: a, b, c, d under 0 to 3 become a, c, d
    // under 0 to 2 when group 1 goes.
    match->m_mapMatch.clear();
    for (int i = 0; i < kept.size(); ++i)
        match->m_mapMatch.insert(i, kept[i]);
    match->Layer().DaoSaveTempFile();
    match->SetModifiedFlag(true);
}

void CStyleMatchPaneDlg::OnSaveCombination()
{
    CSketchloomDoc *document = ActiveMatchDocument();
    if (!document)
        return;
    // The slide show is stopped before saving, so that its ticks do not go on changing the
    // combination.
    OnStopShow();
    document->Layer().DaoTempFileSave(1, 0, QString());
    document->SaveProductStyle();
}
