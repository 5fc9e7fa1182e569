// The submit-task dialog (dialog 288 "提交任务到款式资料表"): writes the style task rows of the drawing and
// ends with 1042 when it wrote them. Until its issue builds it, it shows nothing and ends as cancelled.
#pragma once

#include <QString>

class CTaskSubmitDlg
{
public:
    static constexpr int TemplateId = 288;

    // Whether the style has a design task already; set before the dialog runs.
    bool m_bHasDesignTask = false;
    int DoModal();
};
