/*
 * Builds a strip with one library tab, keeps one tab selected and forwards tab clicks to the
 * frame. A click reaches OnControlNotify and then SelectLibrary, which moves the selection through
 * SelectButton and calls m_showLibraryPanes if it is set. OnInitDialog has to run first, because
 * until then there is no tab to select.
 */
#include "CDaoControlDlg.h"

#include "draw/dialogs/LookColours.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxTexts.h"

namespace {

constexpr int GraphicsLibraryText = 61654;
constexpr int TabMode = 2;
constexpr QRect TabPlace(0, 5, 23, 64);
// The tab's pictures: normal, under the mouse, selected.
constexpr int NormalPicture = 466;
constexpr int HoverPicture = 467;
constexpr int SelectedPicture = 465;

} // namespace

CDaoControlDlg::CDaoControlDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}

bool CDaoControlDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    auto *graphics = new CPicTileButton(this, FirstLibraryButton);
    graphics->m_nMode = TabMode;
    graphics->m_nBitmapNormal = NormalPicture;
    graphics->m_nBitmapHover = HoverPicture;
    graphics->m_nBitmapSelected = SelectedPicture;
    graphics->m_strTabCaption = AfxStrToUniCodeStr(GraphicsLibraryText);
    graphics->setGeometry(TabPlace);
    graphics->show();
    m_buttons << graphics;
    m_pSelected = graphics;
    graphics->m_bSelected = true;
    // SetThemeColor may have run before the tab existed, so the tab picks up the stored colour
    // here.
    graphics->m_crTab = m_crBackground;
    m_bInitialised = true;
    return true;
}

void CDaoControlDlg::SetThemeColor(int lookCommand)
{
    m_crBackground = LookColours::StripColour(lookCommand);
    for (CPicTileButton *tab : std::as_const(m_buttons)) {
        tab->m_crTab = m_crBackground;
        tab->update();
    }
    LookColours::SetBackground(*this, m_crBackground);
    if (m_bInitialised)
        update();
}

void CDaoControlDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message == WM_CTRL_CLICKED)
        SelectLibrary(int(wParam), 0);
}

void CDaoControlDlg::SelectLibrary(int buttonId, int)
{
    // The id becomes a zero-based index: 61677 gives 0.
    SelectButton(buttonId - FirstLibraryButton);
    if (m_showLibraryPanes)
        m_showLibraryPanes(buttonId - FirstLibraryButton);
}

void CDaoControlDlg::SelectButton(int index)
{
    CPicTileButton *chosen = button(index);
    // value() yields a null pointer for an index outside the list, so the old tab stays selected.
    if (!chosen || !m_pSelected)
        return;
    // Clearing comes before setting, so choosing the selected tab again leaves it selected.
    m_pSelected->m_bSelected = false;
    m_pSelected->m_nTabState = CPicTileButton::TabNormal;
    m_pSelected->update();
    m_pSelected = chosen;
    m_pSelected->m_bSelected = true;
    m_pSelected->update();
}
