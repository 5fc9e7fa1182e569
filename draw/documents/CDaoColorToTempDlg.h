// The colour-scheme-to-style-task dialog (dialog 870): saves the active colour-scheme drawing as a style
// task. Until its issue builds it, it shows nothing and ends as cancelled.
#pragma once

class CDaoColorToTempDlg
{
public:
    static constexpr int TemplateId = 870;

    int DoModal();
};
