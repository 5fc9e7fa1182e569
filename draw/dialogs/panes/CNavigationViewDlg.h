// The navigation view (dialog 1160 "导航视图"): a small modeless window whose one navigator
// area covers it and shows the overview of the active drawing; Escape and cancel hide it
// and clear the tool views' navigator-shown flag.
#pragma once

#include "CNavigatorButton.h"

#include "draw/dialogs/CResizableDialog.h"

class PaneHost;

class CNavigationViewDlg : public CResizableDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1160;

    explicit CNavigationViewDlg(PaneHost &host, QWidget *parent = nullptr);

    CNavigatorButton &navigator() { return m_btnNavigator; }

protected:
    bool OnInitDialog() override;
    // Escape and cancel: the navigator-shown flag cleared, the dialog ended with 0.
    void reject() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PaneHost &m_host;
    CNavigatorButton m_btnNavigator;
};
