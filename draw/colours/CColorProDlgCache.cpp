// The scheme cache of the colour-scheme dialog: the current scheme as a thumbnail labelled
// with the nearest library colour, six cached schemes a page, and the ticked ones saved as
// colour-scheme drawings of the style task.
#include "CColorProDlg.h"

#include "ColourTexts.h"

#include "draw/dialogs/controls/CSchemePicButton.h"
#include "draw/imaging/SchemeColours.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int CachePage = 3;
constexpr int ThumbnailSize = 256;

// The caption bar's colour: the packed library colour opaque, white for none (-1).
QRgb CaptionColour(int packed)
{
    const auto value = quint32(packed);
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

} // namespace

void CColorProDlg::OnNewCachedScheme()
{
    ColourSchemeList &schemes = ActiveSchemes();
    if (schemes.CurrentIndex() == m_nLastAdded)
        return;
    m_nLastAdded = schemes.CurrentIndex();
    if (m_bBusy)
        return;
    CZqLayer *layer = m_context.ActiveLayer();
    const QVector<int> *current = schemes.Current();
    if (!layer || m_context.ActiveDocumentType() != 1 || !current)
        return;
    m_bBusy = 1;
    StruColorScheme scheme;
    (m_nMode == 0 ? scheme.colours : scheme.materialIndexes) = *current;
    scheme.thumbnailPath = AfxGetElementFile(QString::asprintf("pro%02d.jpg", int(m_cache.size())));
    const COLORREF background = m_context.DrawingBackground();
    layer->SaveThumbImageFileWithProject(m_materialRegions, BoundedIndexes(scheme.materialIndexes),
                                         scheme.colours, scheme.thumbnailPath, background,
                                         QStringLiteral("jpeg"), ThumbnailSize, ThumbnailSize);
    FindNearestColor(m_context.DataSet(), GetMainColor(scheme.thumbnailPath, background), scheme.nearest);
    m_cache.append(scheme);
    SetCacheRange();
    m_bBusy = 0;
}

void CColorProDlg::SetCacheRange()
{
    {
        const QSignalBlocker blocker(m_pCacheBar);
        m_pCacheBar->setRange(0, std::max(0, int(m_cache.size() + 1) / 2 - 1));
        m_pCacheBar->setPageStep(CachePage);
        m_pCacheBar->setValue(0);
    }
    m_pCacheBar->setVisible(!m_cache.isEmpty());
    RefreshCachePanel();
}

void CColorProDlg::RefreshCachePanel()
{
    const int first = 2 * m_pCacheBar->value();
    for (int k = 0; k < CacheButtons; ++k) {
        CSchemePicButton *button = m_cacheButtons[size_t(k)];
        button->hide();
        if (first + k >= m_cache.size())
            continue;
        const StruColorScheme &scheme = m_cache[first + k];
        button->SetPicturePath(scheme.thumbnailPath);
        button->m_bTicked = scheme.selected != 0;
        button->m_strCaption = scheme.nearest.colorNo;
        button->m_crCaption = CaptionColour(scheme.nearest.colType);
        button->show();
        button->update();
    }
}

void CColorProDlg::OnToggleCached(int controlId)
{
    const int index = controlId - FirstCacheButton + 2 * m_pCacheBar->value();
    if (controlId < FirstCacheButton || controlId >= FirstCacheButton + CacheButtons ||
        index >= m_cache.size())
        return;
    m_cache[index].selected = m_cache[index].selected ? 0 : 1;
}

void CColorProDlg::OnSave()
{
    StopSlideShow();
    const std::optional<SchemeSource> source = m_context.ActiveSchemeSource();
    if (!source) {
        done(ResultOk);
        return;
    }
    const bool anySelected =
        std::any_of(m_cache.cbegin(), m_cache.cend(), [](const StruColorScheme &s) { return s.selected; });
    // Without a stored style task no scheme drawing can be made: said once, none opened.
    if (anySelected && source->recordKey.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), ColourText(62080), MB_OK);
        done(ResultOk);
        return;
    }
    int number = 0;
    for (const StruColorScheme &scheme : std::as_const(m_cache)) {
        if (scheme.selected)
            SaveScheme(scheme, *source, ++number);
    }
    if (m_context.ActiveDocumentType() == 5)
        m_context.SaveLinkedColorSchemes();
    done(ResultOk);
}

void CColorProDlg::SaveScheme(const StruColorScheme &scheme, const SchemeSource &source, int number)
{
    SchemeDocument document;
    document.source = source;
    document.colour = scheme.nearest;
    document.number = number;
    document.folderName = ColourText(61940) + scheme.nearest.colorNo;
    document.colours = scheme.colours;
    if (!scheme.materialIndexes.isEmpty() && !m_materialRegions.isEmpty()) {
        document.regions = m_materialRegions;
        document.regionIndexes = BoundedIndexes(scheme.materialIndexes);
    }
    m_context.CreateSchemeDocument(document);
}
