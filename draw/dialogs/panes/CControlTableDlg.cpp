#include "CControlTableDlg.h"

#include "PaneHost.h"
#include "draw/dialogs/LookColours.h"

#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxTexts.h"

namespace {

struct TabSpec
{
    int normal, hover, selected;
    int caption;
};

constexpr TabSpec Tabs[CControlTableDlg::TabCount] = {
    {969, 967, 968, 62265},
    {1055, 1053, 1054, 61998},
    {1067, 1066, 1065, 61994},
    {1068, 1070, 1069, 61993},
};

constexpr int TabWidth = 23;
constexpr int TabHeight = 64;
constexpr int FirstTabTop = 5;
constexpr int TabStep = 65;

} // namespace

CControlTableDlg::CControlTableDlg(PaneHost &host, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host)
{
    resize(TabWidth, FirstTabTop + TabCount * TabStep);
}

bool CControlTableDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    QRect place(0, FirstTabTop, TabWidth, TabHeight);
    for (int i = 0; i < TabCount; ++i) {
        auto *tab = new CPicTileButton(this, FirstTab + i);
        tab->m_nBitmapNormal = Tabs[i].normal;
        tab->m_nBitmapHover = Tabs[i].hover;
        tab->m_nBitmapSelected = Tabs[i].selected;
        tab->m_strTabCaption = AfxStrToUniCodeStr(Tabs[i].caption);
        tab->m_nMode = 2;
        if (m_crBackground)
            tab->m_crTab = *m_crBackground;
        tab->setGeometry(place);
        tab->show();
        m_pTabs[i] = tab;
        place.translate(0, TabStep);
    }
    m_pCurTab = m_pTabs[0];
    m_pCurTab->m_bSelected = true;
    m_bInitialised = true;
    return true;
}

void CControlTableDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    const int index = int(wParam) - FirstTab;
    if (message != WM_CTRL_CLICKED || index < 0 || index >= TabCount || !m_pCurTab)
        return;
    m_pCurTab->m_bSelected = false;
    m_pCurTab->m_nTabState = CPicTileButton::TabNormal;
    m_pCurTab->update();
    m_pCurTab = m_pTabs[index];
    m_pCurTab->m_bSelected = true;
    m_pCurTab->update();
    if (m_host.MainWindow())
        m_host.ShowTablePanes(index);
}

void CControlTableDlg::SetLookColour(int lookCommand)
{
    const COLORREF colour = LookColours::StripColour(lookCommand);
    if (m_pTabs[0])
        for (CPicTileButton *tab : m_pTabs) {
            tab->m_crTab = colour;
            tab->update();
        }
    m_crBackground = colour;
    ApplyBackground();
    if (m_bInitialised)
        update();
}

void CControlTableDlg::ApplyBackground()
{
    LookColours::SetBackground(*this, *m_crBackground);
}
