/*
 * Carries out a palette entry by testing its step flags in a fixed order: message or linked
 * program first, then the frame and drawing checks, the tool switch, the input bar, the popups and
 * the operation type. Popups are looked up by title among the application's windows, but the
 * dialogs freed are this object's own or the ones the application and frame point to, so a title
 * match alone does not prove ownership. The line settings and the text window are shared through
 * theApp.
 */
#include "ToolPaletteActions.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "GlobalHelpers.h"

#include "draw/imaging/CEffectFillDlg.h"
#include "draw/tools/lines/CLineStylesDlg.h"
#include "draw/tools/lines/LinePropertySettings.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>

namespace {

constexpr const char *LineStylesFallback = "线属性定义";
constexpr int TextInputTitle = 61486;
constexpr const char *TextInputFallback = "输入文字";
constexpr int PatternStitchTitle = 61931;
constexpr const char *PatternStitchFallback = "花样线迹:";
constexpr const char *EffectFillFallback = "效果填充";

// The process-link program is the suite's ERP client, opened on the style form.
constexpr const char *ProcessLinkForm = "TBasicStyleForm_P";

QString textOr(int id, const char *fallback)
{
    const QString text = AfxStrToUniCodeStr(id);
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The title only tells that such a window is open; what is deleted is the window theApp points to,
// and deleting null does nothing.
void destroyTextInput()
{
    if (ToolPaletteActions::FindTitledWindow(TextInputTitle, TextInputFallback))
        delete theApp.m_textInputWindow.data();
}

void setOpType(int opType)
{
    if (CZqLayer *layer = AfxGetActiveLayer())
        layer->SetOpType(opType);
}

} // namespace

ToolPaletteActions::ToolPaletteActions(Owner owner) : m_owner(owner) {}

// Defined here, where the dialog classes are complete, because unique_ptr cannot delete the types
// that the header only forward-declares.
ToolPaletteActions::~ToolPaletteActions() = default;

// Qt lists hidden top-level windows too, so a dialog that ClosePopups has hidden is still found.
QWidget *ToolPaletteActions::FindTitledWindow(int textId, const char *fallback)
{
    const QString title = textOr(textId, fallback);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title)
            return window;
    return nullptr;
}

void ToolPaletteActions::Run(const PaletteEntry &palette)
{
    const PaletteEntry &entry = m_owner == Owner::Strip ? PaletteEntries::InStrip(palette) : palette;
    CMainFrame *frame = theApp.m_pMainWnd;
    if (entry.steps & PaletteEntry::ClosePopupsFirst)
        ClosePopups();
    if (entry.steps & PaletteEntry::MessageOnly) {
        AfxShowMessageBox(QString(), textOr(entry.messageId, entry.message), MB_OK);
        return;
    }
    if (entry.steps & PaletteEntry::ProcessLink) {
        if (frame)
            frame->StartFervo(QLatin1String(ProcessLinkForm), 0);
        return;
    }
    // NoDrawingTest waives the open document but not the frame, which every step below uses.
    if (!frame || (!(entry.steps & PaletteEntry::NoDrawingTest) && !AfxGetActiveDoc()))
        return;
    if (entry.steps & PaletteEntry::LineModify) {
        StartLineModify(entry);
        return;
    }
    if (entry.steps & PaletteEntry::ClosePopupsBeforeSwitch)
        ClosePopups();
    // Set ahead of the switch, so the settings already hold interval mode while SwitchTool runs.
    if (entry.steps & PaletteEntry::IntervalDecoration)
        EnterIntervalMode();
    frame->SwitchTool(entry.tool);
    if (entry.inputBar >= 0)
        frame->SetupInputBar(entry.inputBar);
    // The values go in after SetupInputBar, and UpdateData(false) carries them from the fields to
    // the controls.
    if (entry.steps & PaletteEntry::StretchValues) {
        frame->inputBar()->m_strField1 = QStringLiteral("1.0");
        frame->inputBar()->m_strField2 = QStringLiteral("1.0");
        frame->inputBar()->UpdateData(false);
    }
    if (entry.steps & PaletteEntry::IntervalDecoration) {
        frame->inputBar()->m_strField1 = QStringLiteral("10.0");
        frame->inputBar()->UpdateData(false);
    }
    // Ends the run here: the line-attribute dialog is freed rather than hidden, and the operation
    // type and the general closing of popups are skipped.
    if (entry.steps & PaletteEntry::PatchDecoration) {
        if (FindTitledWindow(CLineStylesDlg::TitleText, LineStylesFallback))
            m_lineStyles.reset();
        destroyTextInput();
        return;
    }
    if (entry.opType && (entry.steps & PaletteEntry::OpTypeBeforeClose))
        setOpType(entry.opType);
    // An entry with none of these flags closes the popups here, after the switch; the first two
    // flags mean it was done above, the third that the popups stay open.
    constexpr unsigned closedElsewhere =
        PaletteEntry::ClosePopupsFirst | PaletteEntry::ClosePopupsBeforeSwitch | PaletteEntry::NoClosePopups;
    if (!(entry.steps & closedElsewhere))
        ClosePopups();
    if (entry.opType && !(entry.steps & PaletteEntry::OpTypeBeforeClose))
        setOpType(entry.opType);
    // Comes last, since ClosePopups would free the dialog just opened.
    if (entry.steps & PaletteEntry::EffectFill)
        StartEffectFill();
}

// The mode stays in the shared record after the tool is left; StartLineModify sets decorationMode
// back to 0.
void ToolPaletteActions::EnterIntervalMode()
{
    theApp.m_toolSettings.Get<LinePropertySettings>().kind = LinePropertySettings::Cut;
    theApp.m_toolSettings.Get<LinePropertySettings>().decorationMode = 1;
}

void ToolPaletteActions::ClosePopups()
{
    // The title may belong to the dialog of the other owner, so the own pointer is tested as well.
    // The dialog is only hidden and stays allocated, unlike the effect-fill dialog below.
    if (FindTitledWindow(CLineStylesDlg::TitleText, LineStylesFallback) && m_lineStyles) {
        m_lineStyles->hide();
        m_lineStyles->update();
    }
    destroyTextInput();
    if (FindTitledWindow(PatternStitchTitle, PatternStitchFallback) && theApp.m_pMainWnd)
        delete theApp.m_pMainWnd->m_pPatternStitchWnd.data();
    if (FindTitledWindow(CEffectFillDlg::TitleText, EffectFillFallback))
        m_effectFill.reset();
}

void ToolPaletteActions::StartEffectFill()
{
    if (!theApp.m_pMainWnd)
        return;
    // The new dialog is built before the assignment destroys the old one, so both exist for a
    // moment.
    m_effectFill = std::make_unique<CEffectFillDlg>(theApp.m_pMainWnd->EffectFills());
    m_effectFill->show();
}

void ToolPaletteActions::FreeLineStyles()
{
    m_lineStyles.reset();
}

// Needs the main frame; Run has checked it before it comes here through StartLineModify.
void ToolPaletteActions::ShowLineStyles()
{
    m_lineStyles = std::make_unique<CLineStylesDlg>(theApp.m_pMainWnd->viewHost());
    m_lineStyles->show();
}

void ToolPaletteActions::StartLineModify(const PaletteEntry &entry)
{
    ClosePopups();
    // ClosePopups has only hidden an existing dialog, which the title search still finds, so a new
    // one replaces it instead of the old one being shown again.
    if (FindTitledWindow(CLineStylesDlg::TitleText, LineStylesFallback) || !m_lineStyles)
        ShowLineStyles();
    theApp.m_toolSettings.Get<LinePropertySettings>().decorationMode = 0;
    CMainFrame *frame = theApp.m_pMainWnd;
    frame->SwitchTool(entry.tool);
    frame->SetupInputBar(entry.inputBar);
    destroyTextInput();
}
