// The template selection page of the new-template sheet (template 1972 "选择样板"): the
// template sheets issued to the user, and the spec and sewing-style drawings of the chosen
// one, made after OK (CreateTaskDocuments) or at once by a double click, which ends the sheet
// with 4.
#pragma once

#include "CTemplateTaskPage.h"

class CSelectTemplateDlg : public CTemplateTaskPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1972;
    // The kind this page gives its sheet when it becomes active.
    static constexpr int PageKind = 1;

    explicit CSelectTemplateDlg(QWidget *parent = nullptr);

    // Kind 1 for the sheet; its caption stays.
    void OnSetActive() override;
};
