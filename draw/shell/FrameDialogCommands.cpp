// The frame's dialog commands: each opens its dialog, modal unless said otherwise, and the
// ERP client entries and DXF import of the ribbon's command menu.
#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "CReportCenterDlg.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "ElementPictures.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShellPictureAdjustContext.h"

#include "draw/colours/CColorProDlg.h"
#include "draw/colours/CPantoneCardDlg.h"
#include "draw/colours/CSelectStyleColorDlg.h"
#include "draw/colours/CStandardColorDlg.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/imaging/CBlackWhiteDlg.h"
#include "draw/imaging/CDaoBrightDlg.h"
#include "draw/imaging/CPictureClipDlg.h"
#include "draw/imaging/CRecolorDlg.h"
#include "draw/imaging/CSoftLightDlg.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/tools/lines/CFreeToolButtonDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqGeometry.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QImage>

namespace {

constexpr int kNoStyleTask = 61935;
constexpr int AboutCommand = 57664;

// The picture adjustment dialogs run modally on the active drawing's selected fill region.
template <typename Dialog> void RunPictureAdjustment(QWidget &frame)
{
    ShellPictureAdjustContext context(frame);
    Dialog dialog(context, &frame);
    dialog.DoModal();
}

} // namespace

void CMainFrame::RunColourSchemes()
{
    CColorProDlg dialog(m_colourContext, this);
    dialog.DoModal();
}

void CMainFrame::RouteDialogCommands()
{
    const std::pair<int, int (*)(QWidget *)> modal[] = {
        {27888, &RunModalDialog<CReportCenterDlg>},
        {AboutCommand, &RunModalDialog<CAboutDlg>},
    };
    for (const auto &[command, run] : modal)
        m_commands->route(command, [this, run = run](int) { run(this); });
    m_commands->route(32918, [this](int) { RunColourSchemes(); });
    const std::pair<int, void (*)(QWidget &)> pictureAdjustments[] = {
        {33026, &RunPictureAdjustment<CDaoBrightDlg>},
        {33029, &RunPictureAdjustment<CBlackWhiteDlg>},
        {33030, &RunPictureAdjustment<CSoftLightDlg>},
        {33031, &RunPictureAdjustment<CRecolorDlg>},
    };
    for (const auto &[command, run] : pictureAdjustments)
        m_commands->route(command, [this, run = run](int) { run(*this); });
    m_commands->route(33014, [this](int) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!document)
            return;
        if (document->m_strStyleTaskMID.isEmpty()) {
            AfxSourcerMessageBox(kNoStyleTask, MB_OK, 0);
            return;
        }
        CSelectStyleColorDlg dialog(m_colourContext, this);
        if (dialog.DoModal() == CSelectStyleColorDlg::ResultAdded && m_wndPreviewBar)
            m_wndPreviewBar->ReloadColourSchemes();
    });
    m_commands->route(33044, [](int) { CFabricEditDlg::GetInstance().ShowModeless(); });
    m_commands->route(32986, [this](int) {
        CPantoneCardDlg card(m_colourContext);
        card.DoModal();
    });
    m_commands->route(33181, [this](int command) {
        m_nCurrentToolCmd = command;
        CStandardColorDlg dialog(m_colourContext);
        dialog.DoModal();
    });
    m_commands->route(33225, [this](int) {
        auto *palette = new CFreeToolButtonDlg;
        palette->setAttribute(Qt::WA_DeleteOnClose);
        palette->m_quickCommand = [this] { m_commands->execute(57600); };
        palette->Create();
        palette->show();
    });
    m_commands->route(33201, [this](int command) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!AfxGetActiveToolView() || !document || !ZqGeom::HasExtent(document->Layer().GetPictureExtent()))
            return;
        const QString shown = ElementPictures::Render(document->Layer(), m_app.m_settings.BKGClr,
                                                      QStringLiteral("daoEditPicture.emf"));
        const QImage picture(shown);
        const QString clip =
            AfxSaveToElementFile(&picture, QStringLiteral("daoEditPicture.jpg"), ElementJpeg);
        m_nCurrentToolCmd = command;
        CPictureClipDlg dialog;
        dialog.m_strPicturePath = clip;
        dialog.DoModal();
    });
    m_commands->update(33201, [this](int command, CommandState &state) {
        state.checked = m_nCurrentToolCmd == command;
        // The clip cuts from the drawing's own picture; an empty drawing has none to cut from.
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!document || !ZqGeom::HasExtent(document->Layer().GetPictureExtent())) {
            state.enabled = false;
            state.reason = QStringLiteral("当前图纸中没有可剪辑的图形");
        }
    });
    const std::pair<int, std::pair<const char *, int>> fervo[] = {
        {33202, {"TBasicStyleForm_P", 0}},
        {33216, {"TFashionManageFrm", 1}},
        {33217, {"TMarketAnalysisFrm", 2}},
        {33218, {"TWorkScheduleForm", 3}},
    };
    for (const auto &[command, form] : fervo)
        m_commands->route(command,
                          [this, form = form](int) { StartFervo(QLatin1String(form.first), form.second); });
    m_commands->route(33178, [](int) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->ImportDxfFiles();
    });
}
