// The library button strip (dialog 453) of the library button bar: a narrow column of library
// tabs, one of them selected. Pressing a tab (WM_CTRL_CLICKED) selects it and asks the frame
// to switch to that library. The strip holds the graphics library's tab (61677).
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/ZqTypes.h"

#include <QList>

#include <functional>

class CPicTileButton;

class CDaoControlDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 453;
    static constexpr int FirstLibraryButton = 61677;

    explicit CDaoControlDlg(QWidget *parent = nullptr);

    // Selects the tab of that id and asks the frame's library switch for the library
    // id - 61677, also when the strip has no such tab (the selection then stays).
    void SelectLibrary(int buttonId, int unused);
    // Selects the tab at that index without asking the frame; none at that index leaves the
    // selection unchanged.
    void SelectButton(int index);
    // The selected tab's index; -1 before the strip is initialised.
    int SelectedIndex() const { return int(m_buttons.indexOf(m_pSelected)); }
    CPicTileButton *button(int index) const { return m_buttons.value(index); }
    // The tabs and the strip take the colour of a look command (33500-33508).
    void SetThemeColor(int lookCommand);

    // The frame's library switch (CMainFrame::ShowLibraryPanes), given the library index.
    std::function<void(int)> m_showLibraryPanes;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    QList<CPicTileButton *> m_buttons;
    CPicTileButton *m_pSelected = nullptr;
    COLORREF m_crBackground = 0xE8E6E3;
    bool m_bInitialised = false;
};
