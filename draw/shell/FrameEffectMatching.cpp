// Effect matching (33219): the open product style drawing and the styles picked in the style
// number query become one composite picture, each source drawing one part placed to the right
// of the one before.
#include "CMainFrame.h"

#include "CChildFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DocumentDialogs.h"
#include "DrawStrings.h"
#include "FirstRowText.h"
#include "GlobalHelpers.h"
#include "PartCopies.h"

#include "draw/dialogs/panes/CEffectPicBar.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxTexts.h"

#include <QHash>
#include <QMdiArea>
#include <algorithm>
#include <map>

namespace {

constexpr int kEffectTitle = 62292;
constexpr int kQueryChosen = 1102;
constexpr int kEffectTablePanes = 7;

} // namespace

void CMainFrame::OnEffectMatching()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || document->m_nDocType != 1 || !m_app.m_pDocumentDialogs)
        return;
    QStringList selection;
    if (m_app.m_pDocumentDialogs->QueryStyles(selection) != kQueryChosen)
        return;
    CSketchloomDoc *composite = BuildEffectComposite(document->m_strMID, document->m_strStyleMID, selection);
    // The drawings opened for it were closed again: the composite is the one shown.
    if (composite && composite->frame())
        m_mdiArea->setActiveSubWindow(composite->frame());
    ShowTablePanes(kEffectTablePanes);
    // The combination pane shows the new composite's groups.
    if (m_wndEffectPicBar) {
        m_app.m_pDocumentDialogs->LoadCombination(m_wndEffectPicBar->effectPane());
        m_wndEffectPicBar->show();
        m_wndEffectPicBar->raise();
        // The bar takes its panel's width the first time it shows.
        for (const PaneSpec &spec : FramePanes::Table())
            if (spec.id == FramePanes::EffectPicturePane)
                TakeWidthOnce(m_wndEffectPicBar, spec.id, spec.width);
    }
}

CSketchloomDoc *CMainFrame::BuildEffectComposite(const QString &recordKey, const QString &styleKey,
                                                 QStringList selection)
{
    selection.removeAll(styleKey);
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    QString title = AfxStrToUniCodeStr(kEffectTitle) + QLatin1Char('(');
    CSketchloomDoc *start = AfxGetActiveDoc();
    const bool plainOpen = std::any_of(m_app.m_openDocuments.cbegin(), m_app.m_openDocuments.cend(),
                                       [](const CSketchloomDoc *open) { return open->m_nDocType == 0; });
    if (!plainOpen)
        m_app.NewDrawing();
    CSketchloomDoc *composite = m_app.NewDrawing();
    if (!composite)
        return nullptr;
    composite->m_nDocType = 10;
    // The update switch is the kernel's; each layer gets its own value back.
    QHash<CSketchloomDoc *, int> switches;
    for (CSketchloomDoc *open : m_app.m_openDocuments) {
        switches.insert(open, open->Layer().GetUpdateSwitch());
        open->Layer().SetUpdateSwitch(0);
    }
    if (start) {
        AddDocumentAsPart(composite, start, recordKey);
        title += start->m_strStyleNo;
    }
    title += QLatin1Char(')');
    std::map<QString, QString> drawings;
    for (const QString &style : selection) {
        CSQLDataSetBase &data = m_app.m_dataSet;
        if (!data.ExecSql(QStringLiteral("SELECT MID, LID FROM TBX_File WHERE LID = ? ORDER BY MID"),
                          SqlParameters(QVariantList{style})) ||
            data.IsEof())
            continue;
        drawings.emplace(data.GetFieldValue(QStringLiteral("MID")),
                         data.GetFieldValue(QStringLiteral("LID")));
    }
    for (const auto &[mid, lid] : drawings) {
        CSketchloomDoc *source = OpenStyleDrawing(mid, lid);
        if (!source)
            continue;
        source->Layer().SetUpdateSwitch(0);
        AddDocumentAsPart(composite, source, mid);
        source->OnCloseDocument();
        delete source->frame();
    }
    for (auto it = switches.cbegin(); it != switches.cend(); ++it)
        if (m_app.m_openDocuments.contains(it.key()))
            it.key()->Layer().SetUpdateSwitch(it.value());
    composite->Layer().DaoSaveTempFile();
    composite->SetTitle(title);
    composite->m_matchKeys = composite->m_mapMatch.values();
    return composite;
}

CSketchloomDoc *CMainFrame::OpenStyleDrawing(const QString &recordKey, const QString &styleKey)
{
    if (!m_app.AddOpenFileName(recordKey))
        return nullptr;
    CSketchloomDoc *document = m_app.NewDrawing();
    if (!document)
        return nullptr;
    document->m_nDocType = 1;
    document->SetTitle(AfxStrToUniCodeStr(IDS_PRODUCT_STYLE_DRAWING));
    document->m_strMID = recordKey;
    CSQLDataSetBase &data = m_app.m_dataSet;
    const QString fileName =
        FirstRowText(data, QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"),
                     QStringLiteral("cFileName"), SqlParameters(QVariantList{recordKey}));
    document->LoadFromDB(recordKey, fileName, QString());
    document->Layer().SetRecordKey(recordKey);
    document->m_strStyleTaskMID = recordKey;
    if (data.ExecSql(QStringLiteral("SELECT cCompStyleNo, cDesignTaskMID FROM JqBasicStyle WHERE MID = ?"),
                     SqlParameters(QVariantList{styleKey})) &&
        !data.IsEof()) {
        document->m_strStyleNo = data.GetFieldValue(QStringLiteral("cCompStyleNo"));
        document->m_strDesignTaskMID = data.GetFieldValue(QStringLiteral("cDesignTaskMID"));
    }
    document->m_strStyleMID = styleKey;
    document->m_strStyleFileName = fileName;
    document->UpdateTitle();
    return document;
}

CZqPartDatas CMainFrame::PartOfDrawing(CZqLayer &from) const
{
    CZqPartDatas part;
    for (const DaoElementRegion &element : from.GetElementRegionApt())
        part.GetDatasBlock().AddDaoElement(element);
    AddResetCopies(part, from.GetCurveApt());
    // Each fill carries its own copy of its picture's stream.
    for (const FillColorRegion &region : from.GetFillRegionApt())
        part.DaoAddRegion(region);
    AddResetCopies(part, from.GetRectApt());
    AddResetCopies(part, from.GetCircleApt());
    AddResetCopies(part, from.GetTextApt(),
                   [this](CZqText &text) { text.SetColor(m_app.m_settings.BaseClr); });
    AddResetCopies(part, from.GetPartApt(), [](CZqPartDatas &copy) { copy.SetIsDrawBasePoint(0); });
    part.SetBasePoint(part.DaoGetMiddlePoint());
    return part;
}

bool CMainFrame::AddDocumentAsPart(CSketchloomDoc *target, CSketchloomDoc *source, const QString &recordKey)
{
    if (!target || !source || !target->m_pLayer || !source->m_pLayer)
        return false;
    CZqLayer &to = target->Layer();
    CZqPartDatas part = PartOfDrawing(source->Layer());
    ZqArray<CZqPartDatas> &parts = to.GetPartApt();
    const int index = parts.GetSize();
    if (index > 0) {
        const ZQRECT last = parts[index - 1].GetExternalRect();
        const ZQRECT added = part.GetExternalRect();
        const double dx = last.pt2.x - added.pt1.x;
        const double dy =
            (last.pt1.y + last.pt2.y) * 0.5 - std::abs(added.pt1.y - added.pt2.y) * 0.5 - added.pt1.y;
        part.TransferCoordinate(CZqPoint(dx, dy, 0.0));
    }
    to.AddPart(part);
    if (!target->m_mapMatch.contains(index))
        target->m_mapMatch.insert(index, recordKey);
    return true;
}
