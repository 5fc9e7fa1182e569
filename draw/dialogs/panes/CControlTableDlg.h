// The pane of the table switch strip (dialog 453): four narrow tabs one under the other
// (style drawings, fabric table, size table, label table), one of them selected.
// A click selects a tab and asks the main frame for its pane group; a look change recolours
// the tabs and the pane.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/ZqTypes.h"

#include <array>
#include <optional>

class CPicTileButton;
class PaneHost;

class CControlTableDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 453;
    static constexpr int FirstTab = 62274;
    static constexpr int TabCount = 4;

    explicit CControlTableDlg(PaneHost &host, QWidget *parent = nullptr);

    // Recolours the tabs and the pane in the colour of a look command (33500-33508,
    // LookColours::StripColour).
    void SetLookColour(int lookCommand);

    CPicTileButton *tab(int index) const { return m_pTabs[index]; }
    CPicTileButton *currentTab() const { return m_pCurTab; }
    bool m_bInitialised = false;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    void ApplyBackground();

    PaneHost &m_host;
    std::array<CPicTileButton *, TabCount> m_pTabs{};
    CPicTileButton *m_pCurTab = nullptr;
    std::optional<COLORREF> m_crBackground;
};
