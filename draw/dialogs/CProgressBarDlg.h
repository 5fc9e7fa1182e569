// The progress strip of long loops (template 935): a borderless window holding only a bar,
// placed right under the main window and as wide as it. The caller sets the range, creates the
// strip over its own window, sets the bar after each step (the strip repaints at once, since
// the loop runs on the interface thread and no event is handled meanwhile) and deletes it.
#pragma once

#include "CBCGPBaseLanguageDlg.h"

class QProgressBar;

class CProgressBarDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 935;
    static constexpr int BarId = 1378;

    CProgressBarDlg();

    // Shows the strip modeless over the caller's window.
    void CreateOver(QWidget *owner);
    // The bar shows the position and is repainted before the call returns.
    void SetPos(int position);

    QProgressBar *m_progress;
    // Upper end of the bar's range (the lower end is 0); 0 keeps the bar's own range.
    int m_nRangeMax = 0;

protected:
    bool OnInitDialog() override;

private:
    // Under the main window that holds the owner, as wide as its frame; stays put without one.
    void PlaceBelowMainWindow();
};
