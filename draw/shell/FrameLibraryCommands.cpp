// The design resource library's strips in the frame: the four picture strips along the
// bottom with their commands, the library button strip with the library commands, and the
// library switch the strip's buttons call.
#include "CMainFrame.h"

#include "CSketchloomApp.h"
#include "DocumentDialogs.h"
#include "FrameCommands.h"

#include "draw/materials/panes/CFujianBar.h"
#include "draw/resources/panes/CDbResourceBar.h"
#include "draw/resources/panes/InformationBars.h"
#include "draw/resources/panes/ResourceCaptionBars.h"

#include <initializer_list>
#include <utility>

namespace {

// The picture strip commands, in the order of the strip flags.
constexpr int kStripCommands[] = {61907, 61911, 61912, 62275};
// The library commands and the library buttons they highlight.
constexpr std::pair<int, int> kLibraryCommands[] = {
    {32866, 61677}, {32867, 61678}, {32868, 61679}, {32869, 61680},
    {32870, 61681}, {32959, 61682}, {32958, 61683},
};
// The library panes among which the graphics library pane shows alone.
constexpr std::initializer_list<int> kLibraryPaneSet = {1111115, 1111114, 1111116, 1111118,
                                                        1111117, 1111112, 1111113};

// Each strip stands in a column (right side) or a row (bottom) of its own, so its fixed size
// never narrows the panes beside it.
template <typename Bar, typename... PanelArguments>
Bar *DockStrip(QMainWindow &frame, Qt::DockWidgetArea side, PanelArguments &...panelArguments)
{
    auto *bar = new Bar(panelArguments..., &frame);
    frame.addDockWidget(side, bar, side == Qt::RightDockWidgetArea ? Qt::Horizontal : Qt::Vertical);
    return bar;
}

} // namespace

void CMainFrame::CreateResourceCaptionBars()
{
    m_wndDaoControlBar = DockStrip<CDaoControlBar>(*this, Qt::RightDockWidgetArea);
    m_wndDaoControlBar->panel().SetThemeColor(m_looks.current());
    m_wndDaoControlBar->panel().m_showLibraryPanes = [this](int library) { ShowLibraryPanes(library); };
    m_wndCankaoBar = DockStrip<CDaoCankaoBar>(*this, Qt::BottomDockWidgetArea, viewHost(), paneHost());
    m_wndMoBangBar = DockStrip<CDaoMoBangBar>(*this, Qt::BottomDockWidgetArea, viewHost(), paneHost());
    m_wndMoBangBar->panel().m_saveDroppedTemplates = [this](const QList<CZqPartDatas> &parts) {
        if (theApp.m_pDocumentDialogs)
            theApp.m_pDocumentDialogs->SaveStyleTemplates(viewHost(), parts);
    };
    m_wndMianLKouJBar = DockStrip<CDaoMianLKouJBar>(*this, Qt::BottomDockWidgetArea, viewHost(), paneHost());
    m_wndSamplePicBar = DockStrip<CSamplePicBar>(*this, Qt::BottomDockWidgetArea, viewHost(), paneHost());
    for (int strip = 0; strip < 4; ++strip)
        pictureStrip(strip)->hide();
}

QDockWidget *CMainFrame::pictureStrip(int strip) const
{
    switch (strip) {
    case 0:
        return m_wndCankaoBar;
    case 1:
        return m_wndMoBangBar;
    case 2:
        return m_wndMianLKouJBar;
    case 3:
        return m_wndSamplePicBar;
    default:
        return nullptr;
    }
}

void CMainFrame::ApplyPictureStrips()
{
    for (size_t strip = 0; strip < m_pictureStrips.size(); ++strip) {
        CheckStatusElement(kStripCommands[strip], m_pictureStrips[strip]);
        QDockWidget *bar = pictureStrip(int(strip));
        if (!bar)
            continue;
        if (!m_pictureStrips[strip]) {
            bar->hide();
            continue;
        }
        CancelOpenToolEdit();
        bar->show();
        bar->raise();
        if (strip == 0)
            m_wndCankaoBar->panel().RefreshStrip();
        else if (strip == 2)
            m_wndMianLKouJBar->panel().RefreshStrip();
        else if (strip == 3)
            m_wndSamplePicBar->panel().RefreshSamples();
    }
}

void CMainFrame::ShowLibraryPanes(int library)
{
    if (library == 0) {
        if (auto *graphics = qobject_cast<CDockingPaneBar *>(m_panes.pane(FramePanes::GraphicsLibraryPane)))
            if (auto *room = qobject_cast<CElementRoomDlg *>(graphics->pane()))
                room->InitFirstShow();
        m_panes.ToggleAmong(FramePanes::GraphicsLibraryPane, kLibraryPaneSet);
    }
    PlaceActiveTipWindows();
}

void CMainFrame::WireResourcePanel(CDbResourceDlg &panel)
{
    panel.m_chooseFiles = [this](const QString &caption, const QString &filter, bool several) {
        return m_app.m_chooseFiles ? m_app.m_chooseFiles(caption, filter, several) : QStringList();
    };
    panel.m_chooseFolder = [this, &panel](const QString &caption) {
        return m_app.m_chooseFolder ? m_app.m_chooseFolder(caption, &panel) : QString();
    };
    panel.m_renameResource = [this, &panel](const QString &resourceKey) {
        if (m_app.m_renameResource)
            m_app.m_renameResource(panel, resourceKey);
    };
}

void CMainFrame::RouteLibraryCommands()
{
    // The view host, and with it the data set, is in place now.
    m_wndMoBangBar->panel().OpenTemplates();
    if (m_wndFujianBar)
        m_wndFujianBar->accessoryPanel().LoadGroups();
    if (m_wndDbResourceBar)
        m_wndDbResourceBar->panel().FillCategoryTree();
    for (size_t strip = 0; strip < m_pictureStrips.size(); ++strip) {
        m_commands->route(kStripCommands[strip], [this, strip](int) {
            for (size_t other = 0; other < m_pictureStrips.size(); ++other)
                m_pictureStrips[other] = other == strip ? !m_pictureStrips[other] : 0;
            ApplyPictureStrips();
        });
        m_commands->update(kStripCommands[strip], [this, strip](int, CommandState &state) {
            state.checked = m_pictureStrips[strip];
        });
    }
    for (const auto &[command, button] : kLibraryCommands) {
        m_commands->route(
            command, [this, button = button](int) { m_wndDaoControlBar->panel().SelectLibrary(button, 0); });
        // A library the strip has no button for has nothing to select: its command waits.
        m_commands->update(command, [this, button = button](int, CommandState &state) {
            state.enabled = m_wndDaoControlBar &&
                            m_wndDaoControlBar->panel().button(button - CDaoControlDlg::FirstLibraryButton);
        });
    }
}
