/*
 * Gathers the open documents that belong together and shows them as thumbnails in two tab windows.
 * LoadOpenDocuments does the gathering: one pass picks the spec and sewing drawings and the
 * latter's sub-drawings, a second takes the first open style task with its template drawings and
 * colour schemes. The results stay in m_slots, m_colorSchemes and m_subDrawings, which are read
 * through Alive for showing. Scrolling and tab changes redraw from these lists and do not search
 * again.
 */
#include "CFilePanelDlg.h"

#include "CFileColorPageDlg.h"
#include "CFileMatchPageDlg.h"
#include "CFilePanelBar.h"
#include "CFilePanelPage.h"
#include "CFileTaskPageDlg.h"
#include "FirstRowValue.h"
#include "RelatedDrawingRows.h"

#include "draw/dialogs/panes/CThumbButton.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxTexts.h"

#include <QScrollBar>
#include <QSet>
#include <QTabWidget>

namespace {

constexpr int StyleTaskType = 1;
constexpr int SpecType = 2;
constexpr int SewingType = 3;
constexpr int ColorSchemeType = 5;
constexpr int SubDrawingType = 9;
constexpr int TabGap = 10;

// The MID column of every row of the selection.
QSet<QString> SelectedKeys(const QString &sql, const QString &key)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    QSet<QString> keys;
    if (!data.ExecSql(sql, SqlParameters(QVariantList{key})))
        return keys;
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
        keys.insert(data.GetFieldValue(QStringLiteral("MID")));
    return keys;
}

// The open documents of the type whose record key is among the keys, in the open order.
QList<QPointer<CSketchloomDoc>> OpenDocumentsOf(int type, const QSet<QString> &keys)
{
    QList<QPointer<CSketchloomDoc>> found;
    for (CSketchloomDoc *document : std::as_const(theApp.m_openDocuments))
        if (document->m_nDocType == type && keys.contains(document->m_strMID))
            found.append(document);
    return found;
}

QTabWidget *MakeTabs(QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setTabPosition(QTabWidget::North);
    tabs->setDocumentMode(false);
    return tabs;
}

} // namespace

CFilePanelDlg::CFilePanelDlg(PaneHost &host, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host)
{
    // A QDialog is a window of its own even with a parent; the widget flag embeds it in that
    // parent.
    setWindowFlags(parent ? Qt::Widget : Qt::Dialog);
    resize(240, 460);
}

CFilePanelPage *CFilePanelDlg::Page(int templateId) const
{
    switch (templateId) {
    case CFilePanelPage::StylePage:
        return m_pStylePage;
    case CFilePanelPage::MatchPage:
        return m_pMatchPage;
    default:
        return m_pSubDrawingPage;
    }
}

QList<CSketchloomDoc *> CFilePanelDlg::Alive(const Documents &documents)
{
    QList<CSketchloomDoc *> alive;
    // The guarded pointer covers a destroyed document, the list check one that still exists but is
    // no longer open. Dropped entries close up: A, B, C with B closed gives A, C, so positions can
    // shift.
    for (const QPointer<CSketchloomDoc> &document : documents)
        if (document && theApp.m_openDocuments.contains(document.data()))
            alive.append(document.data());
    return alive;
}

bool CFilePanelDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    m_pTopTabs = MakeTabs(this);
    // One counter numbers the thumbnails in creation order: 6000 spec, 6001 sewing, 6002 main,
    // then two for each page, 6003 to 6008. Another order of creation changes the numbers.
    m_pSpecThumb = new CThumbButton(m_host, nullptr, 6000 + m_nNextThumbId++);
    m_pSewThumb = new CThumbButton(m_host, nullptr, 6000 + m_nNextThumbId++);
    m_pTopTabs->addTab(m_pSpecThumb, AfxStrToUniCodeStr(IDS_SPEC_DRAWING));
    m_pTopTabs->addTab(m_pSewThumb, AfxStrToUniCodeStr(IDS_SEWING_DRAWING));
    m_pMainThumb = new CThumbButton(m_host, m_pTopTabs, 6000 + m_nNextThumbId++);
    // The main thumbnail holds the style task's document but has an empty rectangle and no tab, so
    // it takes no room.
    m_pMainThumb->setGeometry(QRect());
    m_pBottomTabs = MakeTabs(this);
    m_pStylePage = new CFileTaskPageDlg(m_host, m_pBottomTabs, m_nNextThumbId);
    m_pStylePage->hide();
    m_pSubDrawingPage = new CFileColorPageDlg(m_host, m_pBottomTabs, m_nNextThumbId);
    m_pMatchPage = new CFileMatchPageDlg(m_host, theApp.m_dataSet, m_pBottomTabs, m_nNextThumbId);
    m_pMatchPage->hide();
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->setProperty("controlId", ScrollBarId);
    m_pScrollBar->setRange(0, 10);
    m_pScrollBar->setPageStep(2);
    m_pScrollBar->setValue(0);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CFilePanelDlg::OnScroll);
    connect(m_pTopTabs, &QTabWidget::currentChanged, this, &CFilePanelDlg::OnTabChanged);
    connect(m_pBottomTabs, &QTabWidget::currentChanged, this, &CFilePanelDlg::OnTabChanged);
    // Adding the first tab emits currentChanged, which is already connected and runs
    // OnTabChanged(0). That uses the scroll bar, the top thumbnails and the style and sub-drawing
    // pages, so all of them must exist by now.
    m_pBottomTabs->addTab(m_pSubDrawingPage, AfxStrToUniCodeStr(IDS_STYLE_BREAKDOWN));
    LoadOpenDocuments(0, true);
    return true;
}

void CFilePanelDlg::LoadOpenDocuments(int kind, bool show)
{
    Create();
    // Three null entries: 0 stays empty in this pass, 1 takes the spec and 2 the sewing drawing.
    m_slots = Documents(3);
    // The active drawing's sheet first: its spec and sewing drawings, else the last open of each.
    const CSketchloomDoc *active = AfxGetActiveDoc();
    const QString activeSheet = active && (active->m_nDocType == SpecType || active->m_nDocType == SewingType)
                                    ? active->m_strTempletMID
                                    : QString();
    const auto take = [this, &activeSheet](int slot, CSketchloomDoc *document) {
        // A later document replaces the held one unless only the held one is on the active sheet.
        // With sheet T1 active and specs open on T1, then T2, the first stays; with no active
        // sheet the second wins as the last.
        const CSketchloomDoc *held = m_slots[slot];
        if (!held || activeSheet.isEmpty() || held->m_strTempletMID != activeSheet ||
            document->m_strTempletMID == activeSheet)
            m_slots[slot] = document;
    };
    for (CSketchloomDoc *document : std::as_const(theApp.m_openDocuments)) {
        if (document->m_nDocType == SpecType)
            take(1, document);
        else if (document->m_nDocType == SewingType)
            take(2, document);
    }
    if (CSketchloomDoc *sewing = m_slots[2]) {
        LoadSubDrawings(sewing->m_strMID);
        ResetScroll(int(m_subDrawings.size()));
    }
    if (show)
        ShowPane();
    else
        ShowTopThumbs();
    for (CSketchloomDoc *document : std::as_const(theApp.m_openDocuments)) {
        if (document->m_nDocType != StyleTaskType)
            continue;
        // From here the slots are a list and no longer fixed places: the style task at 0, then
        // whatever FindTemplateDrawings appends. Later style tasks are not looked at.
        m_slots = {document};
        m_colorSchemes.clear();
        m_pMainThumb->SetDocument(document);
        m_strStyleKey = document->m_strStyleMID;
        FindTemplateDrawings(m_strStyleKey);
        LoadColorSchemes(m_strStyleKey);
        ResetScroll(int(m_colorSchemes.size()));
        m_pMainThumb->update();
        if (show && kind == 0)
            ShowPane();
        break;
    }
}

void CFilePanelDlg::ShowPane()
{
    if (CFilePanelBar *bar = CFilePanelBar::OfMainFrame())
        bar->ShowBar();
    ResetScroll(0);
    ShowTopThumbs();
    m_pStylePage->RefreshTips();
}

void CFilePanelDlg::FindTemplateDrawings(const QString &styleKey)
{
    // If several sheets carry the style number, ordering by MID makes the choice the same each
    // time.
    const QString sheet =
        FirstRowValue(QStringLiteral("SELECT MID FROM JqTemplete WHERE cCompStyleNo = "
                                     "(SELECT cCompStyleNo FROM JqBasicStyle WHERE MID = ?) ORDER BY MID"),
                      QStringLiteral("MID"), styleKey);
    // An empty key would otherwise match open documents that have no sheet.
    if (sheet.isEmpty())
        return;
    CSketchloomDoc *spec = nullptr;
    CSketchloomDoc *sewing = nullptr;
    for (CSketchloomDoc *document : std::as_const(theApp.m_openDocuments)) {
        if (document->m_strTempletMID != sheet)
            continue;
        if (document->m_nDocType == SpecType)
            spec = document;
        else if (document->m_nDocType == SewingType)
            sewing = document;
    }
    if (spec)
        m_slots.append(spec);
    if (sewing)
        m_slots.append(sewing);
}

void CFilePanelDlg::LoadColorSchemes(const QString &styleKey)
{
    m_colorSchemes = OpenDocumentsOf(ColorSchemeType, StyleColorSchemeKeys(styleKey));
}

void CFilePanelDlg::LoadSubDrawings(const QString &recordKey)
{
    m_subDrawings = OpenDocumentsOf(
        SubDrawingType,
        SelectedKeys(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = 'workup_sub'"),
                     recordKey));
}

void CFilePanelDlg::ResetScroll(int count)
{
    // Setting the range and value can emit valueChanged and redraw through OnScroll; the block
    // leaves the single redraw at the end.
    const QSignalBlocker quiet(m_pScrollBar);
    // Two drawings show at once, so five give positions 0 to 3, the last showing the fourth and
    // fifth; two or fewer give only 0.
    m_pScrollBar->setRange(0, std::max(count - 2, 0));
    m_pScrollBar->setPageStep(1);
    m_pScrollBar->setValue(0);
    ShowSubDrawings();
}

void CFilePanelDlg::ShowSubDrawings()
{
    const QList<CSketchloomDoc *> shown = SubDrawings();
    const int position = m_pScrollBar->value();
    for (int index = 0; index < 2; ++index) {
        CThumbButton *thumb = m_pSubDrawingPage->Thumb(index);
        // value() returns null past the end of the list, so a thumbnail left without a drawing
        // does not keep the earlier one. The tips are read from the thumbnails and therefore
        // refreshed after this loop.
        thumb->SetDocument(shown.value(position + index));
        thumb->update();
    }
    m_pSubDrawingPage->RefreshTips();
}

void CFilePanelDlg::ShowTopThumbs()
{
    CSketchloomDoc *spec = nullptr;
    CSketchloomDoc *sewing = nullptr;
    // Entry 0 is cut off before Alive runs; afterwards a closed entry 0 would already be gone and
    // a drawing would be cut instead. The type picks the thumbnail, since the drawings' places in
    // the slots vary.
    const QList<CSketchloomDoc *> placed = Alive(m_slots.mid(1));
    for (CSketchloomDoc *document : placed) {
        if (!spec && document->m_nDocType == SpecType)
            spec = document;
        else if (!sewing && document->m_nDocType == SewingType)
            sewing = document;
    }
    m_pSpecThumb->SetDocument(spec);
    m_pSewThumb->SetDocument(sewing);
}

void CFilePanelDlg::OnTabChanged(int index)
{
    m_nActivePage = index;
    if (index == 0) {
        ResetScroll(0);
        ShowTopThumbs();
        m_pStylePage->RefreshTips();
    } else if (index == 1) {
        // In the upper tabs index 1 is the sewing drawing; choosing it gives the bar the
        // sub-drawings' range, and OnScroll redraws only while this index is active.
        ResetScroll(int(m_subDrawings.size()));
        m_pSubDrawingPage->RefreshTips();
    }
}

void CFilePanelDlg::OnScroll(int)
{
    if (m_nActivePage == 1)
        ShowSubDrawings();
}

void CFilePanelDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    // A resize can arrive before OnInitDialog has made the child windows.
    if (!m_pTopTabs)
        return;
    const int width = this->width();
    const int height = this->height();
    m_pTopTabs->setGeometry(0, 0, width, height / 3);
    // bottom() is the last row inside the tabs, hence the 1. At 240 by 460 the upper tabs are 153
    // high, bottom() is 152, and the lower part starts at 163 and is 297 high.
    const int lowerTop = m_pTopTabs->geometry().bottom() + 1 + TabGap;
    const int barWidth = m_pScrollBar->sizeHint().width();
    m_pScrollBar->setGeometry(width - barWidth, lowerTop, barWidth, std::max(height - lowerTop, 0));
    m_pBottomTabs->setGeometry(0, lowerTop, std::max(width - barWidth, 0), std::max(height - lowerTop, 0));
    CFilePanelPage *page = m_nActivePage == 0 ? m_pStylePage : m_pSubDrawingPage;
    page->resize(m_pBottomTabs->width(), page->height());
    update();
}
