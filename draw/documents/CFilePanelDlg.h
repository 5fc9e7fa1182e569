// The file panel (966): the open drawings of one style as thumbnails. The upper tab window
// shows the spec drawing ("规格图") and the sewing-style drawing ("缝制样式图") of the style's
// template sheet, the lower one the sewing-style sub-drawings two at a time beside a scroll
// bar. It only arranges documents that are open; it holds them by guarded pointers, so a
// document that closed is never shown.
#pragma once

#include "draw/dialogs/CResizableDialog.h"

#include <QList>
#include <QPointer>

class CFilePanelPage;
class CSketchloomDoc;
class CThumbButton;
class PaneHost;
class QScrollBar;
class QTabWidget;

class CFilePanelDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 966;
    static constexpr int ScrollBarId = 1129;

    explicit CFilePanelDlg(PaneHost &host, QWidget *parent = nullptr);

    // Rebuilds the panel from the open documents; with the show flag the bar is shown and the
    // upper thumbnails follow, for kind 0 once more after the style task was placed.
    void LoadOpenDocuments(int kind, bool show);
    // A tab of either tab window became active (both report here, by index alone).
    void OnTabChanged(int index);

    QTabWidget *TopTabs() const { return m_pTopTabs; }
    QTabWidget *BottomTabs() const { return m_pBottomTabs; }
    CThumbButton *MainThumb() const { return m_pMainThumb; }
    CThumbButton *SpecThumb() const { return m_pSpecThumb; }
    CThumbButton *SewThumb() const { return m_pSewThumb; }
    CFilePanelPage *Page(int templateId) const;
    QScrollBar *ScrollBar() const { return m_pScrollBar; }
    int ActivePage() const { return m_nActivePage; }
    // The documents found, as far as they are still open.
    QList<CSketchloomDoc *> Slots() const { return Alive(m_slots); }
    QList<CSketchloomDoc *> ColorSchemes() const { return Alive(m_colorSchemes); }
    QList<CSketchloomDoc *> SubDrawings() const { return Alive(m_subDrawings); }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using Documents = QList<QPointer<CSketchloomDoc>>;
    static QList<CSketchloomDoc *> Alive(const Documents &documents);

    void ShowPane();
    void FindTemplateDrawings(const QString &styleKey);
    void LoadColorSchemes(const QString &styleKey);
    void LoadSubDrawings(const QString &recordKey);
    void ResetScroll(int count);
    void ShowSubDrawings();
    void ShowTopThumbs();
    void OnScroll(int position);

    PaneHost &m_host;
    int m_nNextThumbId = 0;
    CThumbButton *m_pMainThumb = nullptr;
    CThumbButton *m_pSpecThumb = nullptr;
    CThumbButton *m_pSewThumb = nullptr;
    QString m_strStyleKey;
    Documents m_slots;
    Documents m_colorSchemes;
    Documents m_subDrawings;
    int m_nActivePage = 0;
    QTabWidget *m_pTopTabs = nullptr;
    QTabWidget *m_pBottomTabs = nullptr;
    CFilePanelPage *m_pStylePage = nullptr;
    CFilePanelPage *m_pSubDrawingPage = nullptr;
    // The matching-picture page; no tab shows it yet.
    CFilePanelPage *m_pMatchPage = nullptr;
    QScrollBar *m_pScrollBar = nullptr;
};
