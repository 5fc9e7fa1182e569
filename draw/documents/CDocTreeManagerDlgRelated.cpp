// The drawings that open with a product-style drawing, a colour scheme, a spec or a work-up
// drawing: each by its opener, with the main frame's progress bar while they open.
#include "CDocTreeManagerDlg.h"

#include "FirstRowValue.h"
#include "OpenDocuments.h"
#include "RelatedDrawingRows.h"

#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/GlobalHelpers.h"

#include <QList>

namespace {

// The documents of one run: each not ready while the run goes on.
class OpenedSet
{
public:
    // The loops below keep no return value from an opener, so the drawing just opened is taken to
    // be the active document. Call this straight after the opener, before anything else can change
    // which document is active.
    void TakeActive()
    {
        if (CSketchloomDoc *document = AfxGetActiveDoc()) {
            document->Layer().SetReadyFlag(0);
            m_documents.append(document);
        }
    }
    void MarkReady()
    {
        // The list holds plain pointers and owns no document. One may have been closed while later
        // drawings were opening, so IsOpenDocument is asked before the pointer is dereferenced.
        for (CSketchloomDoc *document : m_documents) {
            if (IsOpenDocument(document))
                document->Layer().SetReadyFlag(1);
        }
    }

private:
    QList<CSketchloomDoc *> m_documents;
};

SqlParameters Values(const QVariantList &values)
{
    return SqlParameters(values);
}

// The rows hang under their owner by LID, so the sheet's own key finds its spec. Callers test the
// result with isEmpty to learn that there is none.
QString TemplateSpecKey(const QString &templateKey)
{
    return FirstRowValue(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = 'Spec'"),
                         QStringLiteral("MID"), templateKey);
}

QString TemplateWorkUpKey(const QString &templateKey)
{
    return FirstRowValue(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = 'WorkUp'"),
                         QStringLiteral("MID"), templateKey);
}

// Sub-drawings carry the work-up drawing's key in LID, not the template's, so the work-up key has
// to be found before this can be asked.
DrawingRows SubDrawings(const QString &workUpKey)
{
    return CollectDrawingRows(
        QStringLiteral("SELECT MID, LID FROM TBX_File WHERE LID = ? AND cFileType = 'Workup_sub'"),
        Values({workUpKey}));
}

} // namespace

void CDocTreeManagerDlg::OpenRelatedDocuments(const QString &key, const QString &ownerKey, int mode,
                                              const QString &templateKey)
{
    // For a colour scheme, key names that one scheme and ownerKey the drawing that holds its
    // siblings; for a product-style drawing, key itself is the holder.
    const QString schemesOf = mode == ColorSchemeSet ? ownerKey : key;
    const QString schemes =
        QStringLiteral("SELECT MID, LID FROM TBX_File WHERE LID = ? AND cFileType = 'Color'");
    if (mode == ColorSchemeSet) {
        CSketchloomDoc *opened = nullptr;
        // The rows are gathered before the first drawing opens. The scheme matching key is
        // remembered as it passes, because later siblings become active after it; its frames are
        // brought forward again once the loop ends.
        for (const auto &[mid, lid] : CollectDrawingRows(schemes, Values({schemesOf}))) {
            OpenColorScheme(mid, lid, true);
            if (mid == key)
                opened = AfxGetActiveDoc();
        }
        if (opened)
            ActivateDocumentFrames(opened);
        LoadFilePanel(ColorSchemeSet);
        return;
    }
    if (mode != ProductStyleSet) {
        LoadFilePanel(mode);
        return;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    // This sum is the progress bar's range. A sheet with a spec and a work-up drawing plus three
    // colour schemes gives 5, and position then runs from 1 to 5 as each drawing opens.
    const int count = data.GetDBRecordNum(
        QStringLiteral(
            "SELECT COUNT(*) AS num FROM TBX_File WHERE (LID = ? AND cFileType IN ('Spec', 'WorkUp')) "
            "OR (LID = ? AND cFileType = 'Color')"),
        Values({templateKey, key}));
    if (count <= 0 || data.m_bError)
        return;
    ShowProgressBar(true, count);
    OpenedSet opened;
    int position = 0;
    QString sheetKey = templateKey;
    if (sheetKey.isEmpty())
        sheetKey = FirstRowValue(QStringLiteral("SELECT MID FROM JqTemplete WHERE cCompStyleNo = (SELECT "
                                                "cCompStyleNo FROM JqBasicStyle WHERE MID = ?)"),
                                 QStringLiteral("MID"), ownerKey);
    if (!sheetKey.isEmpty()) {
        const QString spec = TemplateSpecKey(sheetKey);
        if (!spec.isEmpty()) {
            OpenSpecDrawing(spec, sheetKey);
            SetProgressPos(++position);
            opened.TakeActive();
        }
        const QString workUp = TemplateWorkUpKey(sheetKey);
        if (!workUp.isEmpty()) {
            OpenWorkUpDrawing(workUp, sheetKey);
            SetProgressPos(++position);
            opened.TakeActive();
        }
    }
    // These drawings stay marked not ready until the whole run has ended; MarkReady raises their
    // flags together after the progress bar is gone.
    for (const auto &[mid, lid] : CollectDrawingRows(schemes, Values({schemesOf}))) {
        OpenColorScheme(mid, lid, false);
        SetProgressPos(++position);
        opened.TakeActive();
    }
    ShowProgressBar(false, 0);
    opened.MarkReady();
    LoadFilePanel(ProductStyleSet);
}

// Opens the counterpart of the given drawing: a spec brings the work-up drawing and its
// sub-drawings, a work-up drawing brings its sub-drawings and then the spec. Other kinds return
// before any query.
void CDocTreeManagerDlg::OpenCompanionDrawings(const QString &key, const QString &ownerKey,
                                               const QString &fileKind)
{
    const bool spec = fileKind == QLatin1String("Spec");
    const bool workUp = fileKind == QLatin1String("WorkUp");
    if (!spec && !workUp)
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString countSubDrawings =
        QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE LID = ? AND cFileType = 'Workup_sub'");
    // Follows the drawing whose picture is added at the end: the work-up drawing when starting
    // from a spec, the spec when one was opened from a work-up drawing, otherwise the given key.
    QString current = key;
    int count = 0;
    QString specKey;
    if (spec) {
        const QString workUpKey = TemplateWorkUpKey(ownerKey);
        if (!workUpKey.isEmpty()) {
            current = workUpKey;
            const int subDrawings = data.GetDBRecordNum(countSubDrawings, Values({workUpKey}));
            // The work-up drawing itself is the 1, so three sub-drawings give 4. If counting them
            // fails, the range falls back to 1 and the work-up drawing still opens.
            count = data.m_bError ? 1 : 1 + subDrawings;
        }
    } else {
        specKey = TemplateSpecKey(ownerKey);
        count = data.GetDBRecordNum(countSubDrawings, Values({key})) + (specKey.isEmpty() ? 0 : 1);
    }
    // The tab is switched before the count is tested, so it changes even when there is no
    // companion to open.
    ActivateFilePanelTab(spec ? 0 : 1);
    if (count <= 0)
        return;
    ShowProgressBar(true, count);
    OpenedSet opened;
    int position = 0;
    if (spec) {
        OpenWorkUpDrawing(current, ownerKey);
        SetProgressPos(++position);
        opened.TakeActive();
    }
    for (const auto &[mid, lid] : SubDrawings(spec ? current : key)) {
        OpenWorkUpSubDrawing(mid, lid);
        SetProgressPos(++position);
        opened.TakeActive();
    }
    if (workUp && !specKey.isEmpty()) {
        current = specKey;
        OpenSpecDrawing(current, ownerKey);
        SetProgressPos(++position);
        opened.TakeActive();
    }
    ShowProgressBar(false, 0);
    opened.MarkReady();
    LoadFilePanel(1);
    AddRecordPictureElement(current);
}
