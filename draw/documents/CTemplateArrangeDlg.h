// The CAPP task page of File > New (template 289 "CAPP任务"): the template sheets issued to
// the user, and the spec, sewing-style and process-flow drawings of the chosen one, made
// after OK (CreateTaskDocuments) or at once by a double click, which ends the sheet with 4.
#pragma once

#include "CTemplateTaskPage.h"

class CTemplateArrangeDlg : public CTemplateTaskPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 289;
    // The kind this page gives its sheet when it becomes active.
    static constexpr int PageKind = 1;

    explicit CTemplateArrangeDlg(QWidget *parent = nullptr);

    // Kind 1 and the caption "CAPP任务" for the sheet.
    void OnSetActive() override;
    QCheckBox *processBox() const override { return m_chkProcess; }

private:
    QCheckBox *m_chkProcess;
};
