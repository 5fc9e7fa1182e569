// The record openers' calls on the file panel of related drawings in the main frame.
#include "CDocTreeManagerDlg.h"
#include "CFilePanelBar.h"

#include <QTabWidget>

void CDocTreeManagerDlg::LoadFilePanel(int kind)
{
    if (CFilePanelBar *bar = CFilePanelBar::OfMainFrame())
        bar->Panel().LoadOpenDocuments(kind, true);
}

void CDocTreeManagerDlg::ActivateFilePanelTab(int tab)
{
    CFilePanelBar *bar = CFilePanelBar::OfMainFrame();
    if (!bar)
        return;
    // An activation reaches the panel's tab handler also when the tab is active already.
    QTabWidget *tabs = bar->Panel().TopTabs();
    if (tabs->currentIndex() == tab)
        bar->Panel().OnTabChanged(tab);
    else
        tabs->setCurrentIndex(tab);
}
