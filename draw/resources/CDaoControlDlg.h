// The library button strip (dialog 453) of the library button bar: a narrow column of library
// buttons, one of them shown as selected. Pressing a button selects it and asks the frame to
// switch to that library. The strip holds the graphics library's button (61677).
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QButtonGroup;

class CDaoControlDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 453;
    static constexpr int FirstLibraryButton = 61677;

    explicit CDaoControlDlg(QWidget *parent = nullptr);

    // Highlights the button of that id and asks the frame's library switch for the library
    // id - 61677, also when the strip has no such button (the highlight then stays).
    void SelectLibrary(int buttonId, int unused);
    // Highlights the button at that index without asking the frame; none at that index
    // leaves the highlight unchanged.
    void SelectButton(int index);
    // The selected button's index.
    int SelectedIndex() const;
    QAbstractButton *button(int index) const;

    // The frame's library switch (CMainFrame::ShowLibraryPanes), given the library index.
    std::function<void(int)> m_showLibraryPanes;

protected:
    bool OnInitDialog() override;

private:
    QButtonGroup *m_buttons;
};
